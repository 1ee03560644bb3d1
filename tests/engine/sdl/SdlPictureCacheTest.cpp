#include "engine/sdl/SdlPictureCache.h"

#include "SdlTestFiles.h"
#include "engine/TestIdentity.h"
#include "engine/core/PictureLimit.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The cache on a software renderer drawing into a plain surface: no window
// is needed to see which textures it makes and keeps.
class SdlPictureCacheTest : public testing::Test {
protected:
    SdlPictureCacheTest()
    {
        SDL_Init(0);
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer = SDL_CreateSoftwareRenderer(target.get());
        files.Picture("Cards/red", 40, 40, 0xFFFF0000);
    }
    ~SdlPictureCacheTest() override { SDL_DestroyRenderer(renderer); }

    SdlTestFiles files;
    SurfacePtr target;
    SDL_Renderer* renderer = nullptr;
};

// A fading card makes one copy per step of its fade; copies that no recent
// frame drew are let go, so memory stays bounded.
TEST_F(SdlPictureCacheTest, TintedCopiesAreKeptWhileDrawnThenLetGo)
{
    SdlPictureCache cache(renderer, files.Files(), TintMode::BakedCopies);
    const auto plain = cache.Get("Cards/red", 20, 20, {}, 1);
    ASSERT_TRUE(plain.texture);
    EXPECT_FALSE(plain.needsColorMod);
    EXPECT_EQ(cache.Get("Cards/red", 20, 20, {}, 2).texture, plain.texture);
    cache.Get("Cards/red", 20, 20, { 1, 1, 1, 0.5f }, 2);
    cache.Get("Cards/red", 30, 30, {}, 2);
    EXPECT_EQ(cache.VariantCount(), 3u);
    cache.Get("Cards/red", 30, 30, {}, 2 + FrameCache<int, int>::MAX_IDLE_FRAMES);
    cache.EndFrame(2 + FrameCache<int, int>::MAX_IDLE_FRAMES + 1);
    EXPECT_EQ(cache.VariantCount(), 1u);
}

TEST_F(SdlPictureCacheTest, ColourModulationNeedsNoCopies)
{
    SdlPictureCache cache(renderer, files.Files(), TintMode::ColorMod);
    const auto tinted = cache.Get("Cards/red", 20, 20, { 0.5f, 0.5f, 0.5f, 1 }, 1);
    ASSERT_TRUE(tinted.texture);
    EXPECT_TRUE(tinted.needsColorMod);
    EXPECT_EQ(cache.Get("Cards/red", 20, 20, {}, 1).texture, tinted.texture);
    EXPECT_EQ(cache.VariantCount(), 0u);
}

// Decoded at the size it is first shown; shown much larger later, it is
// decoded again at that size instead of being blown up from the small copy.
TEST_F(SdlPictureCacheTest, APictureShownLargerIsDecodedAgain)
{
    SdlPictureCache cache(renderer, files.Files(), TintMode::ColorMod);
    SDL_Texture* small = cache.Get("Cards/red", 10, 10, {}, 1).texture;
    int width = 0;
    SDL_QueryTexture(small, nullptr, nullptr, &width, nullptr);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(cache.Get("Cards/red", 11, 11, {}, 2).texture, small); // a little larger: kept
    SDL_Texture* large = cache.Get("Cards/red", 80, 80, {}, 3).texture;
    SDL_QueryTexture(large, nullptr, nullptr, &width, nullptr);
    EXPECT_EQ(width, 40); // never beyond the file's own size
}

TEST_F(SdlPictureCacheTest, AMissingPictureGivesNothingToDraw)
{
    SdlPictureCache cache(renderer, files.Files(), TintMode::BakedCopies);
    EXPECT_FALSE(cache.Get("Cards/none", 20, 20, {}, 1).texture);
    EXPECT_FALSE(cache.Get("Cards/none", 20, 20, {}, 2).texture);
}

// A header claiming 60000 × 60000 pixels is refused before anything is
// decoded or allocated for it: nothing to draw, in either mode, and one line
// naming the file however often it is asked for.
TEST_F(SdlPictureCacheTest, APictureClaimingAHugeSizeIsNotDrawnAndNamedOnce)
{
    files.PictureClaiming("Cards/huge", 60000, 60000);
    files.PictureClaiming("Cards/edge", 8192, 4);
    for (const TintMode mode : { TintMode::BakedCopies, TintMode::ColorMod }) {
        PictureLimit::ForgetReports();
        const AsTestProgram program;
        SdlPictureCache cache(renderer, files.Files(), mode);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(cache.Get("Cards/huge", 28000, 28000, { 1, 1, 1, 0.5f }, 1).texture);
        EXPECT_FALSE(cache.Get("Cards/huge", 20, 20, {}, 2).texture);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said,
            "tableau: picture " + (files.Root() / "Cards/huge.png").string()
                + " claims 60000 x 60000 pixels, more than 8192 on a side; it is not drawn\n");
        // At the limit a picture is taken; its rows are not all there, so it
        // is reported as unreadable, not as too large.
        testing::internal::CaptureStderr();
        cache.Get("Cards/edge", 20, 20, {}, 3);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("more than 8192"), std::string::npos);
    }
}

} // namespace
