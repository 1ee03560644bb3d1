#pragma once

#include <charconv>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bad command line: the text names the option and what is wrong with it.
struct BadOption : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// A command line read the GNU way, one option at a time: "--name VALUE" or
// "--name=VALUE" for an option that takes a value, "--name" alone for one
// that does not, and "--" ending the options. The game's programs take no
// other arguments, so a word that is not an option is refused too. Shared by
// the game and its scenario runner, so both read and complain alike.
class OptionScanner {
public:
    enum class Takes { Nothing, Value };
    struct Option {
        std::string_view name; // "--lang"
        Takes takes;
    };
    struct Found {
        std::string_view name;
        std::string value; // empty for an option that takes nothing
    };

    OptionScanner(std::vector<std::string> arguments, std::vector<Option> options);

    // The next option, or nothing once the line is read. Throws BadOption for
    // an unknown option, a missing value, a value given to an option that
    // takes none, or a word that is no option.
    std::optional<Found> Next();

    // What a program prints for a bad command line: its name and the
    // problem on one line (Printable), then where to look.
    static std::string Complaint(std::string_view program, const BadOption& problem);

    // True when the whole of `text` is a number that fits `value`.
    template <class Number> static bool ParseWhole(std::string_view text, Number& value)
    {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    }
    // A whole number of at least `smallest`, or BadOption naming `option`.
    template <class Number> static Number WholeNumber(std::string_view option, std::string_view text, Number smallest)
    {
        Number value {};
        if (!ParseWhole(text, value) || value < smallest)
            throw BadOption(std::string(option) + " wants a whole number of at least " + std::to_string(smallest)
                + ", not '" + std::string(text) + "'");
        return value;
    }
    // `text` when it is one of `choices`, or BadOption naming `option`.
    static std::string OneOf(
        std::string_view option, std::string_view text, std::initializer_list<std::string_view> choices);

private:
    Found Read();
    const Option* Find(std::string_view name) const;

    std::vector<std::string> arguments;
    std::vector<Option> options;
    size_t next = 0;
};

} // namespace engine
