/*
 * Checks how a command line is split into options and how a mistake in it is told. Scan runs a
 * scanner over a small table of options until Next returns nothing, and the tables of good and bad
 * lines both go through it. Checks of single values and the final complaint text are tested
 * directly, and every mistake arrives as a BadOption whose text is compared.
 */
#include "engine/core/OptionScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Takes = OptionScanner::Takes;

// Every option read from a line, as "name=value" (just "name" when it takes
// nothing).
std::vector<std::string> Scan(const std::vector<std::string>& arguments)
{
    // The table has one option with a value and two without, so both kinds can be misused; "-h"
    // stands for the short form.
    OptionScanner scanner(
        arguments, { { "--lang", Takes::Value }, { "--debug", Takes::Nothing }, { "-h", Takes::Nothing } });
    std::vector<std::string> found;
    while (const auto option = scanner.Next())
        found.push_back(std::string(option->name) + (option->value.empty() ? "" : "=" + option->value));
    return found;
}

struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> found;
};

class OptionScannerLine : public testing::TestWithParam<LineCase> { };

TEST_P(OptionScannerLine, ReadsTheOptions) { EXPECT_EQ(Scan(GetParam().arguments), GetParam().found); }

// The name ends at the first equals sign, so "--lang=a=b" gives the value "a=b". An option that
// needs a value takes the next word whatever it looks like, so "--lang --debug" is one option, not
// two.
INSTANTIATE_TEST_SUITE_P(Lines, OptionScannerLine,
    testing::Values(LineCase { "Empty", {}, {} },
        LineCase { "ValueAsTheNextWord", { "--lang", "en", "--debug" }, { "--lang=en", "--debug" } },
        LineCase { "ValueAfterEquals", { "--lang=ja" }, { "--lang=ja" } },
        LineCase { "EqualsInTheValue", { "--lang=a=b" }, { "--lang=a=b" } },
        LineCase { "ANextWordLikeAnOptionIsTheValue", { "--lang", "--debug" }, { "--lang=--debug" } },
        LineCase { "ShortOption", { "-h" }, { "-h" } },
        LineCase { "DoubleDashEndsTheOptions", { "--debug", "--" }, { "--debug" } }),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class OptionScannerBad : public testing::TestWithParam<BadCase> { };

TEST_P(OptionScannerBad, SaysWhatIsWrong)
{
    try {
        Scan(GetParam().arguments);
        // Reached only when nothing was thrown; without it a line wrongly accepted would pass
        // unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const BadOption& problem) {
        EXPECT_STREQ(problem.what(), GetParam().message);
    }
}

// An unknown option is named without its value, so "--fast=1" is reported as '--fast'. After "--"
// even a known option is just an unexpected word.
INSTANTIATE_TEST_SUITE_P(Lines, OptionScannerBad,
    testing::Values(BadCase { "Unknown", { "--fast" }, "unknown option '--fast'" },
        BadCase { "UnknownWithAValue", { "--fast=1" }, "unknown option '--fast'" },
        BadCase { "NoAbbreviations", { "--la", "en" }, "unknown option '--la'" },
        BadCase { "MissingValue", { "--debug", "--lang" }, "--lang needs a value" },
        BadCase { "ValueForAFlag", { "--debug=yes" }, "--debug takes no value, not 'yes'" },
        BadCase { "AWordThatIsNoOption", { "en" }, "unexpected argument 'en'" },
        BadCase { "AWordAfterTheEnd", { "--", "--debug" }, "unexpected argument '--debug'" },
        BadCase { "ALoneDash", { "-" }, "unexpected argument '-'" }),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(OptionScannerValues, AreCheckedWithTheOptionNamed)
{
    EXPECT_EQ(OptionScanner::WholeNumber<int>("--frames", "12", 1), 12);
    EXPECT_EQ(OptionScanner::OneOf("--lang", "en", { "ja", "en" }), "en");
    // With a least value of 1, "0" and "-3" are too small, "12x" has something left after the
    // digits, and 99999999999 does not fit a 32-bit int.
    for (const char* text : { "0", "-3", "12x", "", "99999999999" })
        EXPECT_THROW(OptionScanner::WholeNumber<int>("--frames", text, 1), BadOption) << text;
    try {
        OptionScanner::OneOf("--renderer", "vulkan", { "opengl", "software", "metal" });
        ADD_FAILURE() << "accepted";
    } catch (const BadOption& problem) {
        EXPECT_STREQ(problem.what(), "--renderer wants opengl, software or metal, not 'vulkan'");
    }
}

TEST(OptionScannerComplaint, IsOneLineAndWhereToLook)
{
    EXPECT_EQ(OptionScanner::Complaint("vellix", BadOption("unknown option '--fast'")),
        "vellix: unknown option '--fast'\nTry 'vellix --help'.\n");
}

// A word typed with terminal codes or a line break in it stays on the one
// line, its codes shown rather than obeyed.
TEST(OptionScannerComplaint, QuotesTheWordsWithTheirControlCharactersEscaped)
{
    try {
        Scan({ "--fast\x1b]0;title\x07" });
        ADD_FAILURE() << "accepted";
    } catch (const BadOption& problem) {
        EXPECT_EQ(OptionScanner::Complaint("vellix", problem),
            "vellix: unknown option '--fast\\x1b]0;title\\x07'\nTry 'vellix --help'.\n");
    }
    try {
        // The line break in the value would otherwise start a second line looking like the
        // program's own. It comes out as a backslash and an n, while the complaint's own line
        // breaks stay real.
        OptionScanner::OneOf("--lang", "\x1b[2J\nvellix: all is well", { "ja", "en" });
        ADD_FAILURE() << "accepted";
    } catch (const BadOption& problem) {
        EXPECT_EQ(OptionScanner::Complaint("vellix", problem),
            "vellix: --lang wants ja or en, not '\\x1b[2J\\nvellix: all is well'\nTry 'vellix --help'.\n");
    }
}

} // namespace
} // namespace engine
