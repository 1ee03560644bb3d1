/*
 * Compares the engine's own conversions between numbers and text with std::to_chars and
 * std::from_chars. Writing is judged by reading the text back and by its length, not by equal
 * spelling; reading must agree on success, value and the place where it stops.
 */
#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace {

std::string Portable(float value)
{
    char text[32];
    const auto [end, error] = engine::PortableFloatToChars(std::begin(text), std::end(text), value);
    // The text is not null-terminated, so its end comes from the returned pointer. A failure
    // becomes "error", which strtof reads as 0.
    return error == std::errc {} ? std::string(text, end) : "error";
}

std::string Standard(float value)
{
    char text[32];
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value);
    return error == std::errc {} ? std::string(text, end) : "error";
}

// The browser build writes the runner's floats through the portable form; it
// must read back as the same float and be as short as the standard's text.
TEST(FloatChars, PortableTextReadsBackAsShortAsTheStandard)
{
    // The values include ones with no exact binary form, the largest finite float, and 16777217,
    // which a float cannot hold and which becomes 16777216.
    for (const float value :
        { 0.0f, -0.0f, 0.15f, 0.25f, 1.0f / 3.0f, 960.0f, 1168.6154f, -540.5f, 1e-7f, 3.4028235e38f, 16777217.0f }) {
        const std::string text = Portable(value);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        EXPECT_LE(text.size(), Standard(value).size()) << text << " against " << Standard(value);
    }
}

TEST(FloatChars, PortableReadingTakesWhatTheStandardTakes)
{
    struct Case {
        std::string_view text;
        bool read;
        double value;
        size_t used;
    };
    // Reading takes the longest number at the start and leaves the rest: "1e3x" uses 3 characters,
    // and "0x10" is read as 0 with 1 used, since hexadecimal is not recognised. A leading space or
    // plus sign is refused.
    for (const Case& c : { Case { "12.5", true, 12.5, 4 }, Case { "-3", true, -3.0, 2 },
             Case { "1e3x", true, 1000.0, 3 }, Case { "", false, 0, 0 }, Case { " 1", false, 0, 0 },
             Case { "+1", false, 0, 0 }, Case { "0x10", true, 0.0, 1 }, Case { "x", false, 0, 0 } }) {
        double portable = -1.0;
        double standard = -1.0;
        const auto mine = engine::PortableDoubleFromChars(c.text.data(), c.text.data() + c.text.size(), portable);
        const auto theirs = std::from_chars(c.text.data(), c.text.data() + c.text.size(), standard);
        EXPECT_EQ(mine.ec == std::errc {}, c.read) << c.text;
        EXPECT_EQ(theirs.ec == std::errc {}, c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(portable, c.value) << c.text;
            EXPECT_EQ(size_t(mine.ptr - c.text.data()), c.used) << c.text;
            EXPECT_EQ(mine.ptr, theirs.ptr) << c.text;
        }
    }
}

TEST(FloatChars, PortableReadingOfAnOverflowKeepsTheValue)
{
    // The text is a well-formed number too large for a double. The error must come without a
    // stored infinity, so the 7.0 from before is still there.
    const std::string_view huge = "1e999";
    double value = 7.0;
    const auto result = engine::PortableDoubleFromChars(huge.data(), huge.data() + huge.size(), value);
    EXPECT_EQ(result.ec, std::errc::result_out_of_range);
    EXPECT_EQ(value, 7.0);
}

} // namespace
