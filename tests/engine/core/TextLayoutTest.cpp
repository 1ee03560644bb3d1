/*
 * Hands TextLayout::BreakLines a text, a width and a measuring function, and compares the complete
 * list of lines it returns. The measuring function is simple enough to check the expected lines by
 * counting characters: a width of 40 holds four.
 */
#include "engine/core/TextLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using engine::TextLayout;

namespace {

// Every character is 10 pixels wide, whatever its script, so a line of
// width 60 holds six of them.
int TenPerCharacter(std::string_view text)
{
    int characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so あ, three bytes long,
    // counts once and measures 10.
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    return characters * 10;
}

struct BreakCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class TextLayoutBreaks : public testing::TestWithParam<BreakCase> { };

TEST_P(TextLayoutBreaks, BreaksAsAReaderExpects)
{
    const BreakCase& c = GetParam();
    EXPECT_EQ(TextLayout::BreakLines(c.text, c.width, TenPerCharacter), c.lines) << c.name;
}

// In the cases about forbidden line starts the break moves back by one character: at width 40,
// あいうえ would fit, but 。 would then open the next line, so え goes down with it.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutBreaks,
    testing::Values(BreakCase { "english at spaces", "play the next card", 100, { "play the", "next card" } },
        BreakCase { "spaces at a break vanish", "aaaa   bbbb", 60, { "aaaa", "bbbb" } },
        BreakCase { "fits on one line", "ok now", 60, { "ok now" } },
        BreakCase { "no width means no wrapping", "one two three", 0, { "one two three" } },
        BreakCase { "an over-long word is split", "abcdefghij", 40, { "abcd", "efgh", "ij" } },
        BreakCase { "explicit line breaks", "a\nb c", 100, { "a", "b c" } },
        BreakCase { "blank line kept", "a\n\nb", 100, { "a", "", "b" } },
        BreakCase { "japanese at any character", "あいうえおかきくけ", 40, { "あいうえ", "おかきく", "け" } },
        BreakCase { "no line starts with 。", "あいうえ。か", 40, { "あいう", "え。か" } },
        BreakCase { "no line starts with 、", "あいうえ、か", 40, { "あいう", "え、か" } },
        BreakCase { "no line starts with 」", "「あいう」か", 40, { "「あい", "う」か" } },
        BreakCase { "no line ends with 「", "あいう「えお」", 40, { "あいう", "「えお」" } },
        BreakCase {
            "latin word inside japanese stays whole", "きろくRECORDを見る", 60, { "きろく", "RECORD", "を見る" } },
        BreakCase { "latin and japanese break between scripts", "ゲームSTART", 60, { "ゲーム", "START" } }),
    [](const testing::TestParamInfo<BreakCase>& info) {
        std::string name;
        for (char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        // The index keeps names apart: 。 and 、 are three bytes each, every byte becomes an
        // underscore, and the two "no line starts with" cases would otherwise share one name.
        return name + "_" + std::to_string(info.index);
    });

} // namespace
