/*
 * Reads the command line word by word, with one index that moves past what has been used. Next
 * decides whether a word is an option, and Read splits off its name, looks it up in the table and
 * takes the value from the same word or the following one. Problems leave as BadOption, which
 * Complaint turns into the text to print.
 */
#include "OptionScanner.h"

#include "Printable.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::string_view END_OF_OPTIONS = "--";
}

OptionScanner::OptionScanner(std::vector<std::string> arguments, std::vector<Option> options)
    : arguments(std::move(arguments))
    , options(std::move(options))
{
}

std::optional<OptionScanner::Found> OptionScanner::Next()
{
    // The end marker is skipped, and a word after it falls through to the refusal below. A lone
    // "-" is refused there too.
    if (next < arguments.size() && arguments[next] == END_OF_OPTIONS)
        ++next;
    else if (next < arguments.size() && arguments[next].starts_with('-') && arguments[next] != "-")
        return Read();
    if (next < arguments.size())
        throw BadOption("unexpected argument '" + arguments[next] + "'");
    return std::nullopt;
}

OptionScanner::Found OptionScanner::Read()
{
    const std::string& word = arguments[next++];
    // Only the first equals sign splits: "--name=a=b" gives "--name" and "a=b". Without one, the
    // name is the whole word.
    const size_t equals = word.find('=');
    const std::string_view name = std::string_view(word).substr(0, equals);
    const Option* option = Find(name);
    if (!option)
        throw BadOption("unknown option '" + std::string(name) + "'");
    if (option->takes == Takes::Nothing) {
        // Even an empty value, as in "--name=", is refused here.
        if (equals != std::string::npos)
            throw BadOption(std::string(name) + " takes no value, not '" + word.substr(equals + 1) + "'");
        return { option->name, {} };
    }
    if (equals != std::string::npos)
        return { option->name, word.substr(equals + 1) };
    if (next >= arguments.size())
        throw BadOption(std::string(name) + " needs a value");
    // The following word is taken whatever it looks like, even with a leading dash.
    return { option->name, arguments[next++] };
}

const OptionScanner::Option* OptionScanner::Find(std::string_view name) const
{
    const auto found = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

std::string OptionScanner::Complaint(std::string_view program, const BadOption& problem)
{
    // The problem quotes the words of the command line as they were typed.
    return std::string(program) + ": " + Printable(problem.what()) + "\nTry '" + std::string(program) + " --help'.\n";
}

std::string OptionScanner::OneOf(
    std::string_view option, std::string_view text, const std::vector<std::string>& choices)
{
    if (std::find(choices.begin(), choices.end(), text) != choices.end())
        return std::string(text);
    throw BadOption(std::string(option) + " wants " + Alternatives(choices) + ", not '" + std::string(text) + "'");
}

std::string OptionScanner::Alternatives(const std::vector<std::string>& choices)
{
    std::string listed;
    // Three choices read "a, b or c", two read "a or b", and one stands alone.
    for (size_t i = 0; i < choices.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    return listed;
}

} // namespace engine
