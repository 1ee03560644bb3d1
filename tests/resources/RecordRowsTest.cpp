// The record screen's value rows as the game draws them: the widest numbers
// the store can hold, "-2147483648" among them, each on one line of its row
// at every size the window opens in, from a small laptop screen to the full
// design size. The digits are the same in both languages, and so is the face.
#include "GameIdentity.h"
#include "ResourceTree.h"
#include "engine/core/TextLayout.h"
#include "engine/sdl/SdlFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

TEST(RecordRowsTest, EveryValueTheStoreCanHoldFitsItsRowOnOneLine)
{
    const nlohmann::json title = SourceTemplate("Prefabs/TitleManager.json");
    const nlohmann::json& row = TemplateNode(title, "Scene/Record/Page/Page0/Score/0");
    const float width = row.at("size")[0];
    const nlohmann::json& components = row.at("components");
    const auto text = std::find_if(
        components.begin(), components.end(), [](const nlohmann::json& c) { return c.at("type") == "Text"; });
    ASSERT_NE(text, components.end());
    const float fontSize = text->at("fontSize");

    engine::SdlFont font(GameIdentity::Get().systemFont);
    ASSERT_TRUE(font.IsValid()) << "no font with Japanese and Latin";
    // The window's height in pixels; the design area is 1920 high.
    for (const float windowHeight : { 480.0f, 600.0f, 720.0f, 918.0f, 1080.0f, 1224.0f, 1440.0f, 1920.0f }) {
        const float scale = windowHeight / 1920.0f;
        font.SetPixelSize(static_cast<int>(std::lround(fontSize * scale)));
        const int wrapWidth = static_cast<int>(std::lround(width * scale));
        for (const char* value : { "-2147483648", "2147483647", "1000000000", "-1000000000" }) {
            const auto lines = engine::TextLayout::BreakLines(
                value, wrapWidth, [&](std::string_view text) { return font.Width(text); });
            EXPECT_EQ(lines.size(), 1u) << value << " in a window " << windowHeight << " pixels high";
        }
    }
}

} // namespace
