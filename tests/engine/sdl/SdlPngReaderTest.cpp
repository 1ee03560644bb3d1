#include "engine/sdl/SdlPngReader.h"

#include "SdlTestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace engine;

namespace {

class SdlPngReaderTest : public testing::Test {
protected:
    // A picture whose pixels (0xAARRGGBB) are given row by row.
    std::filesystem::path Picture(const std::string& name, const std::vector<std::vector<uint32_t>>& rows)
    {
        const int height = int(rows.size());
        const int width = int(rows[0].size());
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const SDL_Rect pixel { x, y, 1, 1 };
                SDL_FillRect(surface.get(), &pixel, rows[size_t(y)][size_t(x)]);
            }
        return Save(name, *surface);
    }
    std::filesystem::path Save(const std::string& name, SDL_Surface& surface)
    {
        const std::filesystem::path file = files.Root() / (name + ".png");
        EXPECT_EQ(IMG_SavePNG(&surface, file.c_str()), 0) << IMG_GetError();
        return file;
    }

    // The file as the renderer has it, from the tree's files.
    static std::unique_ptr<std::istream> Opened(const std::filesystem::path& file)
    {
        return FolderFiles(file.parent_path()).Open(file.filename().string());
    }

    SdlTestFiles files;
};

// Pixel (x, y) of an ARGB8888 surface, alpha included.
uint32_t Argb(const SurfacePtr& surface, int x, int y)
{
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t CLEAR_RED = 0x00FF0000;

// Each output pixel is the average of the four stored ones on it; a clear
// pixel adds nothing to the colour, only to the transparency, so the edge of
// a card never takes on the colour hidden in its transparent corner.
TEST_F(SdlPngReaderTest, ShrinkingAveragesThePixelsWeightedByTheirAlpha)
{
    const auto file = Picture("mixed", { { RED, BLUE, GREEN, CLEAR_RED }, { BLUE, RED, CLEAR_RED, GREEN } });
    ASSERT_EQ(SdlPngReader(Opened(file)).Size()->x, 4);
    SurfacePtr shrunk = SdlPngReader(Opened(file)).ReadShrunk(2, 1);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(Argb(shrunk, 0, 0), 0xFF800080u);
    EXPECT_EQ(Argb(shrunk, 1, 0), 0x8000FF00u);
}

// A title background in a window of no simple ratio to it: every output row
// and column gets stored pixels, so a plain picture stays exactly plain.
TEST_F(SdlPngReaderTest, AnUnevenShrinkLeavesNoPixelUnfilled)
{
    files.Picture("plain", 1080, 1920, 0xFF336699);
    const auto file = files.Root() / "plain.png";
    SurfacePtr shrunk = SdlPngReader(Opened(file)).ReadShrunk(517, 919);
    ASSERT_TRUE(shrunk);
    for (int y = 0; y < 919; y += 17)
        for (int x = 0; x < 517; x += 11)
            ASSERT_EQ(Argb(shrunk, x, y), 0xFF336699u) << x << "," << y;
    EXPECT_EQ(Argb(shrunk, 516, 918), 0xFF336699u);
}

// Stored as a palette, the picture still comes out as full colour.
TEST_F(SdlPngReaderTest, APalettePictureIsReadAsColour)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8));
    const SDL_Color colours[] = { { 255, 0, 0, 255 }, { 0, 0, 255, 255 } };
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    static_cast<uint8_t*>(surface->pixels)[1] = 1;
    SurfacePtr shrunk = SdlPngReader(Opened(Save("palette", *surface))).ReadShrunk(1, 1);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(Argb(shrunk, 0, 0), 0xFF800080u);
}

// What cannot be read this way is refused, never half drawn: the caller
// then decodes the whole file or reports it.
TEST_F(SdlPngReaderTest, AMissingGarbledOrCutFileIsRefused)
{
    files.Picture("whole", 64, 64, RED);
    std::ifstream in(files.Root() / "whole.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(files.Root() / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(files.Root() / "garbage.png", std::ios::binary) << "not a picture at all";

    EXPECT_FALSE(SdlPngReader(Opened(files.Root() / "none.png")).Size());
    EXPECT_FALSE(SdlPngReader(Opened(files.Root() / "garbage.png")).Size());
    EXPECT_FALSE(SdlPngReader(Opened(files.Root() / "garbage.png")).ReadShrunk(8, 8));
    EXPECT_FALSE(SdlPngReader(Opened(files.Root() / "cut.png")).ReadShrunk(8, 8));
    EXPECT_FALSE(SdlPngReader(Opened(files.Root() / "whole.png")).ReadShrunk(65, 8)); // never larger than stored
    EXPECT_TRUE(SdlPngReader(Opened(files.Root() / "whole.png")).ReadShrunk(8, 8));
}

} // namespace
