// The help pages as a phone shows them. A phone 360 CSS pixels wide shows
// the design width of 1080 units, 3 units to the pixel, and the help screen
// shows each page picture at its template size: body text of 14 CSS pixels
// is lettering of 42 units there. The test measures the lettering as drawn,
// by the height of each line's ink: a line of Noto Sans CJK inks about 0.95
// of its size in kanji, and a Latin line from ascenders to descenders about
// its whole size.
#define SDL_MAIN_HANDLED
#include "ResourceTree.h"
#include "tools/resgen/Palette.h"
#include "tools/resgen/ResourceList.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float PHONE_UNITS_PER_CSS_PIXEL = 1080.0f / 360.0f;
constexpr float LEAST_BODY_CSS_PIXELS = 14.0f;
constexpr float INK_OF_LETTERING_SIZE = 0.94f;

// Pixels of the body text's own ink (headings, labels and drawings are
// other colours).
bool IsBodyInk(const Uint8* pixel)
{
    constexpr int TOLERANCE = 28;
    const resgen::Rgba ink = resgen::Palette::INK;
    return std::abs(pixel[0] - ink.r) <= TOLERANCE && std::abs(pixel[1] - ink.g) <= TOLERANCE
        && std::abs(pixel[2] - ink.b) <= TOLERANCE && pixel[3] > 200;
}

// The heights in pixels of the bands of rows that carry body ink: one a
// line of text (a row without ink between two rows with it still counts,
// and a band too low for a line is a stroke of a drawing).
std::vector<int> InkLineHeights(SDL_Surface* picture)
{
    constexpr int LEAST_LINE = 12;
    std::vector<int> heights;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y <= picture->h; ++y) {
        int inked = 0;
        for (int x = 0; y < picture->h && x < picture->w && inked < 2; ++x)
            inked += IsBodyInk(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4) ? 1 : 0;
        if (inked >= 2) {
            top = top < 0 ? y : top;
            bottom = y;
        } else if (top >= 0 && y - bottom > 1) {
            if (bottom - top + 1 >= LEAST_LINE)
                heights.push_back(bottom - top + 1);
            top = -1;
        }
    }
    return heights;
}

TEST(HelpPagesTest, BodyTextIsAtLeast14CssPixelsOnAPhone360Wide)
{
    ASSERT_NE(IMG_Init(IMG_INIT_PNG), 0);
    const nlohmann::json title = SourceTemplate("Prefabs/TitleManager.json");
    const GameLanguages languages = GeneratedLanguages();
    for (const SpokenLanguage& language : languages.All()) {
        for (int page = 0; page < resgen::ResourceList::HELP_PAGES; ++page) {
            const std::string path = language.HelpPicture(page);
            SCOPED_TRACE(path);
            const float shownWidth = TemplateNode(title, "Scene/Help/Page/Page" + std::to_string(page)).at("size")[0];
            SDL_Surface* loaded = IMG_Load((GeneratedResourceRoot() / (path + ".png")).string().c_str());
            ASSERT_NE(loaded, nullptr) << IMG_GetError();
            SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            ASSERT_NE(picture, nullptr);
            const float unitsPerPixel = shownWidth / static_cast<float>(picture->w);
            std::vector<int> heights = InkLineHeights(picture);
            SDL_FreeSurface(picture);
            ASSERT_GE(heights.size(), 6u) << "too few lines of body text found";
            std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
            const float median = static_cast<float>(heights[heights.size() / 2]);
            const float cssPixels = median * unitsPerPixel / PHONE_UNITS_PER_CSS_PIXEL / INK_OF_LETTERING_SIZE;
            EXPECT_GE(cssPixels, LEAST_BODY_CSS_PIXELS) << "a typical line inks " << median << " pixels";
        }
    }
    IMG_Quit();
}

} // namespace
