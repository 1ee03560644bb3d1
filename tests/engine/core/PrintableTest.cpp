#include "engine/core/Printable.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(PrintableTest, ShowsControlsAndBrokenBytesAndKeepsTheRest)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        { "/home/player/.local/share/vellix/save.json", "/home/player/.local/share/vellix/save.json" },
        { "記録 record_0 \\ \"'", "記録 record_0 \\ \"'" },
        { "a\nb\rc\td", "a\\nb\\rc\\td" },
        { std::string("\x1b[2J\x07\x7f", 6) + std::string(1, '\0') + "x", "\\x1b[2J\\x07\\x7f\\x00x" },
        // The controls of the second set, written in UTF-8: a terminal
        // reads U+009B as it reads ESC [.
        { "\xc2\x80 \xc2\x9b"
          "31m \xc2\x9f \xc2\xa0",
            "\\u0080 \\u009b31m \\u009f \xc2\xa0" },
        // Bytes of no UTF-8 sequence: a lone continuation, a cut sequence,
        // an overlong form, a surrogate, past U+10FFFF.
        { "\x9b"
          "31m",
            "\\x9b31m" },
        { "\xe3\x81", "\\xe3\\x81" },
        { "\xc0\xaf", "\\xc0\\xaf" },
        { "\xed\xa0\x80", "\\xed\\xa0\\x80" },
        { "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80" },
        { "\xf0\x9f\x83\x8f", "\xf0\x9f\x83\x8f" },
        { "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
        EXPECT_EQ(Printable(Printable(c.text)), c.shown) << "quoted twice: " << c.shown;
    }
}

} // namespace
} // namespace engine
