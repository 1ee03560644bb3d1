#include "FloatChars.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <version>

namespace engine {

namespace {

constexpr int MAX_FLOAT_DIGITS = 9; // enough for any float to read back exactly
constexpr int MAX_FIXED_DECIMALS = 50; // the smallest float needs 45

// The first `format` text of `value` with a precision from 0 up that reads
// back as the same float; empty when none does.
std::string FirstExact(const char* format, float value, int firstPrecision, int lastPrecision)
{
    char text[96];
    for (int precision = firstPrecision; precision <= lastPrecision; ++precision) {
        const int length = std::snprintf(text, sizeof text, format, precision, double(value));
        if (length > 0 && length < int(sizeof text) && std::strtof(text, nullptr) == value)
            return std::string(text, size_t(length));
    }
    return {};
}

// Where std::from_chars would stop reading: it takes no blanks or "+" at
// the start, and of "0x1p3" only the "0".
const char* PlainDecimalEnd(const char* first, const char* last)
{
    if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+')
        return first;
    const char* digits = *first == '-' ? first + 1 : first;
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return digits + 1;
    return last;
}

} // namespace

#ifdef __cpp_lib_to_chars
std::to_chars_result FloatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value);
}
#else
std::to_chars_result FloatToChars(char* first, char* last, float value)
{
    return PortableFloatToChars(first, last, value);
}

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value)
{
    return PortableDoubleFromChars(first, last, value);
}
#endif

// As std::to_chars: the fewest digits that read back as the same float,
// written plain or with an exponent, whichever is shorter (plain on a tie).
std::to_chars_result PortableFloatToChars(char* first, char* last, float value)
{
    const std::string plain = FirstExact("%.*f", value, 0, MAX_FIXED_DECIMALS);
    const std::string exponent = FirstExact("%.*e", value, 0, MAX_FLOAT_DIGITS - 1);
    const std::string& text = plain.empty() || (!exponent.empty() && exponent.size() < plain.size()) ? exponent : plain;
    if (text.empty() || std::ptrdiff_t(text.size()) > last - first)
        return { last, std::errc::value_too_large };
    return { std::copy(text.begin(), text.end(), first), std::errc {} };
}

std::from_chars_result PortableDoubleFromChars(const char* first, const char* last, double& value)
{
    const std::string text(first, PlainDecimalEnd(first, last));
    if (text.empty())
        return { first, std::errc::invalid_argument };
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return { first, std::errc::invalid_argument };
    if (errno == ERANGE)
        return { first + (end - text.c_str()), std::errc::result_out_of_range };
    value = read;
    return { first + (end - text.c_str()), std::errc {} };
}

} // namespace engine
