/*
 * Checks the help pages of the title screen in three start-up languages. Each case first writes
 * three small pictures under the names it expects, then starts the title and reads the page nodes
 * back. The pictures have half the page's width and height, so a page that took its picture's size
 * would fail.
 */
#include "CreateHelp.h"
#include "TitleFixture.h"
#include "engine/core/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The two differ where a language's pictures go by another code: ja uses jp, and fr shows the en
// pictures.
struct LanguageCase {
    const char* language;
    const char* code;
};

class CreateHelpTest : public TitleFixture, public ::testing::WithParamInterface<LanguageCase> { };

// Page i shows the picture of its language and stands at (1080 i, 50, 0),
// keeping the template's size, not the picture's own (here half of it).
TEST_P(CreateHelpTest, PutsThePicturesOfTheLanguageSideBySide)
{
    for (int i = 0; i < 3; ++i)
        world.WritePicture(std::string("Textures/Help/vellix_help_") + GetParam().code + std::to_string(i), 450, 775);
    StartTitle(GetParam().language);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Node& page = Node(std::string(HELP) + "Page/Page" + std::to_string(i));
        EXPECT_EQ(page.GetComponent<engine::Image>()->PicturePath(),
            std::string("Textures/Help/vellix_help_") + GetParam().code + std::to_string(i));
        // The pages stand one design width apart, so page 2 is at x = 2160.
        EXPECT_EQ(page.LocalPosition(), (engine::Vec3 { 1080.0f * static_cast<float>(i), 50.0f, 0.0f }));
        EXPECT_EQ(page.Size(), (engine::Vec2 { 900.0f, 1550.0f }));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CreateHelpTest,
    ::testing::Values(LanguageCase { "ja", "jp" }, LanguageCase { "en", "en" }, LanguageCase { "fr", "en" }),
    [](const auto& info) { return std::string(info.param.language); });

} // namespace
