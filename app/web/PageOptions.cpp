/*
 * Turns the page's query into options without rejecting the whole of it over one mistake. The text
 * is cut at "&" and then at the first "=", and only afterwards are name and value decoded, so an
 * escaped "%26" or "%3D" stays part of its word. Each value is checked by its parameter's own
 * rule; one that fails leaves the option as it was and adds a line to the problems, which the
 * caller prints.
 */
#include "PageOptions.h"

#include "engine/core/OptionScanner.h"
#include "engine/core/Printable.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

constexpr int MAX_AUTOPLAY = 100000;

// The -1 for other characters is what Decode tests to recognise a broken escape.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Form decoding: "+" is a blank and "%41" is "A"; a broken escape stays as
// it was written.
std::string Decode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, which is "A". The digits are then skipped, so "%2541"
            // becomes "%41" and is not decoded twice.
            out += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The whole text has to be the number: "12x" stops short of the end, and an empty or overflowing
// text sets the error.
template <class Number> std::optional<Number> Whole(const std::string& text, Number smallest, Number largest)
{
    Number value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < smallest || value > largest)
        return std::nullopt;
    return value;
}

// An empty text counts as on, so a bare "?debug" works like "?debug=1".
std::optional<bool> Flag(const std::string& text)
{
    if (text == "1" || text == "true" || text.empty())
        return true;
    if (text == "0" || text == "false")
        return false;
    return std::nullopt;
}

} // namespace

// When a parameter is repeated, the last good value wins: "seed=5&seed=x" keeps 5 and reports the
// x.
PageOptions PageOptions::Parse(const std::string& query, const std::vector<std::string>& languages)
{
    PageOptions options;
    std::istringstream pairs(query.starts_with("?") ? query.substr(1) : query);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        if (pair.empty())
            continue;
        // Without "=" this is npos, and substr then takes the whole pair as the name.
        const size_t equals = pair.find('=');
        const std::string name = Decode(pair.substr(0, equals));
        const std::string value = equals == std::string::npos ? "" : Decode(pair.substr(equals + 1));
        // The console shows the address's words as they were decoded, so a
        // %0A in them could begin a line of its own that looks like the game's.
        auto bad = [&](const std::string& wanted) {
            options.problems.push_back("vellix: ?" + engine::Printable(name) + "= wants " + wanted + ", not '"
                + engine::Printable(value) + "'; the parameter is ignored");
        };
        if (name == "lang") {
            if (std::find(languages.begin(), languages.end(), value) != languages.end())
                options.language = value;
            else
                bad(engine::OptionScanner::Alternatives(languages));
        } else if (name == "seed") {
            if (const auto seed = Whole<uint64_t>(value, 0, UINT64_MAX))
                options.seed = seed;
            else
                bad("a whole number");
        } else if (name == "debug" || name == "noads") {
            const std::optional<bool> on = Flag(value);
            if (!on)
                bad("1 or 0");
            else
                (name == "debug" ? options.debug : options.noAds) = *on;
        } else if (name == "autoplay") {
            if (const auto matches = Whole<int>(value, 1, MAX_AUTOPLAY))
                options.autoplay = *matches;
            else
                bad("a whole number of matches from 1 to " + std::to_string(MAX_AUTOPLAY));
        } else {
            options.problems.push_back(
                "vellix: the page knows no parameter ?" + engine::Printable(name) + "=; it is ignored");
        }
    }
    return options;
}
