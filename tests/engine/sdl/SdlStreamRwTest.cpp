/*
 * Wraps an in-memory stream as SDL's file handle and drives it through SDL's own calls, where each
 * step starts from the position the last one left.
 */
#include "engine/sdl/SdlStreamRw.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace engine;

namespace {

RwPtr Over(const std::string& text) { return SdlStreamRw::Wrap(std::make_unique<std::istringstream>(text)); }

TEST(SdlStreamRwTest, NoFileIsNoStream) { EXPECT_EQ(SdlStreamRw::Wrap(nullptr), nullptr); }

// SDL_image and SDL_mixer look at a file's start, skip about and come back,
// also after a read that reached the end.
TEST(SdlStreamRwTest, ReadsSeeksAndSizesAsAFileDoes)
{
    const RwPtr rw = Over("RIFF....WAVE");
    ASSERT_TRUE(rw);
    EXPECT_EQ(SDL_RWsize(rw.get()), 12);
    char word[5] = {};
    // SDL counts whole items, not bytes: one item of 4 gives 1, while the next read asks for
    // single bytes and gets 12 - 4 = 8.
    EXPECT_EQ(SDL_RWread(rw.get(), word, 4, 1), 1u);
    EXPECT_STREQ(word, "RIFF");
    EXPECT_EQ(SDL_RWtell(rw.get()), 4);
    char rest[16] = {};
    EXPECT_EQ(SDL_RWread(rw.get(), rest, 1, sizeof rest), 8u) << "a short read at the end";
    EXPECT_EQ(SDL_RWread(rw.get(), rest, 1, sizeof rest), 0u);
    // The reads past the end left the stream's fail bit set, and seekg fails until that is
    // cleared; then 12 - 4 = 8.
    EXPECT_EQ(SDL_RWseek(rw.get(), -4, RW_SEEK_END), 8);
    EXPECT_EQ(SDL_RWread(rw.get(), word, 4, 1), 1u);
    EXPECT_STREQ(word, "WAVE");
    EXPECT_EQ(SDL_RWseek(rw.get(), 0, RW_SEEK_SET), 0);
    EXPECT_EQ(SDL_RWseek(rw.get(), 4, RW_SEEK_CUR), 4);
    EXPECT_EQ(SDL_RWsize(rw.get()), 12);
    EXPECT_EQ(SDL_RWtell(rw.get()), 4) << "sizing leaves the place as it was";
}

TEST(SdlStreamRwTest, AResourceIsOnlyRead)
{
    const RwPtr rw = Over("text");
    EXPECT_EQ(SDL_RWwrite(rw.get(), "more", 1, 4), 0u);
    EXPECT_NE(std::string(SDL_GetError()).find("only read"), std::string::npos);
}

} // namespace
