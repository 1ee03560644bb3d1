/*
 * Passes byte strings through EscapeUrlValue and compares the whole results.
 */
#include "engine/core/UrlEscape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EscapeCase {
    const char* name;
    std::string value;
    std::string escaped;
    friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }
};

class UrlEscapeTest : public testing::TestWithParam<EscapeCase> { };

TEST_P(UrlEscapeTest, EscapesEveryByteButTheUnreservedOnes)
{
    EXPECT_EQ(EscapeUrlValue(GetParam().value), GetParam().escaped);
}

// Escaping goes byte by byte with uppercase hex digits: a Japanese character of three UTF-8 bytes
// becomes three escapes, and \xff, which is not valid UTF-8, is treated no differently. A space
// gives %20, not a plus sign.
INSTANTIATE_TEST_SUITE_P(Values, UrlEscapeTest,
    testing::Values(EscapeCase { "empty", "", "" }, EscapeCase { "unreserved", "AZaz09-_.~", "AZaz09-_.~" },
        EscapeCase { "japanese", "ヴェリクス", "%E3%83%B4%E3%82%A7%E3%83%AA%E3%82%AF%E3%82%B9" },
        EscapeCase { "reserved", "a&b=c?d/e:f#g+h i%j", "a%26b%3Dc%3Fd%2Fe%3Af%23g%2Bh%20i%25j" },
        EscapeCase { "control_and_high_bytes", "\n\x7f\xff", "%0A%7F%FF" },
        EscapeCase { "address", "https://example.com/app?id=1", "https%3A%2F%2Fexample.com%2Fapp%3Fid%3D1" }));

} // namespace
} // namespace engine
