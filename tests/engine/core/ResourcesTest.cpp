#include "engine/core/Resources.h"

#include "SceneFixture.h"
#include "engine/core/Image.h"

namespace engine::testing_support {
namespace {

// The first 24 bytes of a PNG: signature, IHDR length and type, size.
std::string PngHeader(uint32_t width, uint32_t height)
{
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : { width, height })
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    return bytes + std::string(16, '\0');
}

using ResourcesTest = SceneTest;

TEST_F(ResourcesTest, PictureSizeComesFromTheHeaderAndIsCached)
{
    WriteResource("Trumps/z01.png", PngHeader(140, 200));
    Picture picture = resources.LoadPicture("Trumps/z01");
    EXPECT_EQ(picture.path, "Trumps/z01");
    EXPECT_EQ(picture.width, 140);
    EXPECT_EQ(picture.height, 200);

    std::filesystem::remove(root / "Trumps/z01.png");
    EXPECT_EQ(resources.LoadPicture("Trumps/z01").width, 140);

    Node* card = scene.CreateNode("Card");
    auto* image = card->AddComponent<Image>();
    image->SetPicture(picture);
    image->SetNativeSize();
    EXPECT_EQ(card->Size(), (Vec2 { 140, 200 }));
}

TEST_F(ResourcesTest, MissingOrDamagedPictureIsInvalidAndSaysSoOnce)
{
    WriteResource("Trumps/bad.png", "not a picture at all, no header here");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(resources.LoadPicture("Trumps/none").IsValid());
    EXPECT_FALSE(resources.LoadPicture("Trumps/none").IsValid());
    EXPECT_FALSE(resources.LoadPicture("Trumps/bad").IsValid());
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("Trumps/none.png"), std::string::npos) << said;
}

// A header that claims more than any picture of the game could be is a
// broken file: invalid, so a card keeps its rectangle, and named once.
TEST_F(ResourcesTest, APictureLargerThanTheLimitIsInvalidAndNamedOnce)
{
    const struct {
        const char* path;
        uint32_t width;
        uint32_t height;
        bool valid;
    } cases[] = {
        { "Edge", 8192, 8192, true },
        { "Wide", 8193, 200, false },
        { "Tall", 140, 60000, false },
        { "Huge", 60000, 60000, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        WriteResource(std::string(c.path) + ".png", PngHeader(c.width, c.height));
        ::testing::internal::CaptureStderr();
        const Picture picture = resources.LoadPicture(c.path);
        resources.LoadPicture(c.path);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(picture.IsValid(), c.valid);
        if (c.valid) {
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_EQ(said,
            "vellix: picture " + (root / (std::string(c.path) + ".png")).string() + " claims " + std::to_string(c.width)
                + " x " + std::to_string(c.height) + " pixels, more than 8192 on a side; it is not drawn\n");
        Node* card = scene.CreateNode(c.path);
        card->SetSize({ 140, 200 });
        auto* image = card->AddComponent<Image>();
        image->SetPicture(c.path);
        image->SetNativeSize();
        EXPECT_EQ(card->Size(), (Vec2 { 140, 200 }));
    }
}

// Missing or broken, a clip is silence, and the file is named once: by the
// resources when it is not there, by the audio backend when it is broken.
TEST_F(ResourcesTest, MissingOrBrokenClipIsSilenceNamedOnce)
{
    WriteResource("Sounds/broken.wav", "not a sound");
    for (const char* path : { "Sounds/none", "Sounds/broken" }) {
        SCOPED_TRACE(path);
        ::testing::internal::CaptureStderr();
        AudioClip clip = resources.LoadClip(path);
        resources.LoadClip(path);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(clip.IsValid());
        EXPECT_EQ(clip.path, path);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find((root / (std::string(path) + ".wav")).string()), std::string::npos) << said;
    }
}

TEST_F(ResourcesTest, TheTreeBesideAProgramIsInItsFolderOrTheOneAbove)
{
    std::filesystem::create_directories(root / "bin");
    EXPECT_EQ(Resources::BesideProgram(root / "bin" / "game"), root / "bin" / "resources");
    std::filesystem::create_directories(root / "resources");
    EXPECT_EQ(Resources::BesideProgram(root / "bin" / "game"), (root / "resources").lexically_normal());
    std::filesystem::create_directories(root / "bin" / "resources");
    EXPECT_EQ(Resources::BesideProgram(root / "bin" / "game"), (root / "bin" / "resources").lexically_normal());
}

} // namespace
} // namespace engine::testing_support
