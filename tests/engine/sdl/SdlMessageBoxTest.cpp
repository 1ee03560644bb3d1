/*
 * Checks which environments SdlMessageBox will open a dialog in, and the words it would show,
 * without opening one. The two parameterised suites pass environment values as arguments or
 * through a lookup function, so no variable of the test process has to be set. The text tests
 * compare whole strings, so a change of wording, capital or line break fails them.
 */
#include "engine/sdl/SdlMessageBox.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace engine;

namespace {

// A null pointer stands for a variable that is not set, an empty string for one set to nothing.
struct DisplayCase {
    const char* display;
    const char* waylandDisplay;
    const char* videoDriver;
    bool shown;
};

class SdlMessageBoxDecision : public testing::TestWithParam<DisplayCase> { };

TEST_P(SdlMessageBoxDecision, OpensOnlyWhereADisplayCanBeHad)
{
    const DisplayCase& c = GetParam();
    EXPECT_EQ(SdlMessageBox::CanShow(c.display, c.waylandDisplay, c.videoDriver), c.shown);
}

// The video driver outweighs the displays: "dummy" and "offscreen" give false even with ":0" set,
// while "x11" leaves it true.
INSTANTIATE_TEST_SUITE_P(Environments, SdlMessageBoxDecision,
    testing::Values(DisplayCase { ":0", nullptr, nullptr, true }, DisplayCase { nullptr, "wayland-0", nullptr, true },
        DisplayCase { ":0", nullptr, "x11", true }, DisplayCase { nullptr, nullptr, nullptr, false },
        DisplayCase { "", "", nullptr, false }, DisplayCase { ":0", nullptr, "dummy", false },
        DisplayCase { ":0", "wayland-0", "offscreen", false }));

// The dialog names the application and speaks the game's language, and
// gives the reason standard error gives as a sentence of its own.
TEST(SdlMessageBoxText, SpeaksTheGamesLanguage)
{
    EXPECT_EQ(SdlMessageBox::AlreadyRunningText("Tableau", "en"), "Tableau is already running.");
    EXPECT_EQ(SdlMessageBox::AlreadyRunningText("Tableau", "ja"), "Tableau はすでに起動しています。");
    // The reason arrives in lower case and is expected with its first letter raised, after a blank
    // line; in Japanese only the lead sentence is translated.
    EXPECT_EQ(SdlMessageBox::StoppedText("Tableau", "en", "cannot read the save file /d/save.json: Is a directory"),
        "Tableau had to stop:\n\nCannot read the save file /d/save.json: Is a directory");
    EXPECT_EQ(SdlMessageBox::StoppedText("Tableau", "ja", "a game resource cannot be used: x.json"),
        "Tableau は次の理由で終了しました。\n\nA game resource cannot be used: x.json");
}

// A long reason is broken at spaces, so the dialog fits on a small screen;
// a path longer than a line keeps a line of its own.
TEST(SdlMessageBoxText, BreaksALongReasonIntoLines)
{
    // 13 + 80 + 10 = 103 characters without a space, so there is nowhere to break it.
    const std::string path = "/home/player/" + std::string(80, 'p') + "/save.json";
    const std::string text = SdlMessageBox::StoppedText("Tableau", "en",
        "the save file " + path
            + " is a directory, not a file; it is left as it is and nothing is lost: move it "
              "away, then start the game again");
    // The line ending in "lost:" has 68 characters and "move" would make it 73, so this holds the
    // line width to between 68 and 72.
    EXPECT_EQ(text.substr(text.find("\n\n") + 2),
        "The save file\n" + path
            + "\nis a directory, not a file; it is left as it is and nothing is lost:\nmove it away, then start the "
              "game again");
}

struct LocaleCase {
    const char* all;
    const char* characters;
    const char* lang;
    bool utf8;
};

class SdlMessageBoxLocale : public testing::TestWithParam<LocaleCase> { };

TEST_P(SdlMessageBoxLocale, KnowsWhetherJapaneseCanBeDrawn)
{
    const LocaleCase& c = GetParam();
    // Takes the place of getenv; a name other than these three comes back as unset.
    const auto variable = [&](const char* name) -> const char* {
        const std::string_view asked(name);
        return asked == "LC_ALL" ? c.all : asked == "LC_CTYPE" ? c.characters : asked == "LANG" ? c.lang : nullptr;
    };
    EXPECT_EQ(SdlMessageBox::IsUtf8Locale(variable), c.utf8);
}

// The first variable that is set and not empty decides, in the order LC_ALL, LC_CTYPE, LANG: "C"
// in LC_ALL beats a UTF-8 LANG, but two empty strings let "C.UTF-8" through.
INSTANTIATE_TEST_SUITE_P(Environments, SdlMessageBoxLocale,
    testing::Values(LocaleCase { nullptr, nullptr, "ja_JP.UTF-8", true },
        LocaleCase { nullptr, nullptr, "en_GB.utf8@euro", true }, LocaleCase { "", "", "C.UTF-8", true },
        LocaleCase { "C", nullptr, "ja_JP.UTF-8", false }, LocaleCase { nullptr, "ja_JP.eucJP", "en_US.UTF-8", false },
        LocaleCase { nullptr, nullptr, "ja_JP", false }, LocaleCase { nullptr, nullptr, nullptr, false }));

} // namespace
