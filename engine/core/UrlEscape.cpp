/*
 * Escapes a string one byte at a time, so a multi-byte UTF-8 character becomes several %XX groups.
 */
#include "UrlEscape.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.' || c == '~';
}

} // namespace

std::string EscapeUrlValue(const std::string& value)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(value.size() * 3);
    // Read as unsigned, since a negative char would index HEX below zero: 0xC3 splits into 12 and
    // 3, giving %C3.
    for (const unsigned char c : value) {
        if (IsUnreserved(c)) {
            escaped += char(c);
        } else {
            escaped += '%';
            escaped += HEX[c >> 4];
            escaped += HEX[c & 0x0F];
        }
    }
    return escaped;
}

} // namespace engine
