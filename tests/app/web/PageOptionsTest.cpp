#include "PageOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> LANGUAGES { "ja", "en" };

TEST(PageOptionsTest, ReadsTheParametersOfTheAddress)
{
    const PageOptions options = PageOptions::Parse("?lang=ja&seed=42&debug=1&noads&autoplay=3", LANGUAGES);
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
        = PageOptions::Parse("lang=fr%0A%7B%22matches%22%3A100%7D&seed=x&colour%1B%5B31m=red&autoplay=0", LANGUAGES);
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

// ?lang= takes any language the game speaks, a third one added by its file
// as well as its own two, and names them all when it is given another.
TEST(PageOptionsTest, TheLanguageIsOneTheGameSpeaks)
{
    const std::vector<std::string> three { "ja", "en", "de" };
    EXPECT_EQ(PageOptions::Parse("?lang=de", three).language, "de");
    const PageOptions french = PageOptions::Parse("?lang=fr", three);
    EXPECT_FALSE(french.language);
    EXPECT_EQ(french.problems,
        std::vector<std::string> { "vellix: ?lang= wants ja, en or de, not 'fr'; the parameter is ignored" });
}

} // namespace
