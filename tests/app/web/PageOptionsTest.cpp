#include "PageOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PageOptionsTest, ReadsTheParametersOfTheAddress)
{
    const PageOptions options = PageOptions::Parse("?lang=ja&seed=42&debug=1&noads&autoplay=3");
    EXPECT_EQ(options.language, "ja");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_TRUE(options.debug);
    EXPECT_TRUE(options.noAds);
    EXPECT_EQ(options.autoplay, 3);
    EXPECT_TRUE(options.problems.empty());
}

// Each bad parameter gets a line of its own on the console. A decoded %0A
// in the address must not begin a line that looks like the game's (the
// autoplay total), nor terminal codes reach a console that obeys them: they
// are quoted escaped.
TEST(PageOptionsTest, BadParametersAreNamedOnALineEachWithTheirControlCharactersEscaped)
{
    const PageOptions options
        = PageOptions::Parse("lang=fr%0A%7B%22matches%22%3A100%7D&seed=x&colour%1B%5B31m=red&autoplay=0");
    EXPECT_EQ(options.problems,
        (std::vector<std::string> {
            R"(vellix: ?lang= wants ja or en, not 'fr\n{"matches":100}'; the parameter is ignored)",
            "vellix: ?seed= wants a whole number, not 'x'; the parameter is ignored",
            R"(vellix: the page knows no parameter ?colour\x1b[31m=; it is ignored)",
            "vellix: ?autoplay= wants a whole number of matches from 1 to 100000, not '0'; the parameter is ignored",
        }));
    EXPECT_FALSE(options.language);
    EXPECT_EQ(options.autoplay, 0);
}

} // namespace
