/*
 * Loads pictures, clips and templates through Resources and checks both what comes back and what
 * is written to stderr. The tests put files into the fixture's temporary folder, or into an
 * in-memory ResourceFiles, and then load them by a path without its extension. What a Resources
 * object has learnt stays with it, so several tests load a path twice to see that the repeat is
 * silent or needs no file. Stderr capture has to begin before the first load, which is when a
 * failure is reported.
 */
#include "engine/core/Resources.h"

#include "SceneFixture.h"
#include "engine/TestIdentity.h"
#include "engine/core/Image.h"
#include "engine/core/TemplateError.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace engine::testing_support {
namespace {

// The first 24 bytes of a PNG: signature, IHDR length and type, size.
std::string PngHeader(uint32_t width, uint32_t height)
{
    // The explicit length of 16 keeps the zero bytes inside the literal; without it the string
    // would end after the 8 signature bytes, at the first zero of the IHDR length.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its numbers high byte first: 140 becomes 00 00 00 8c.
    for (uint32_t value : { width, height })
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    // Zero filler brings the string to 40 bytes. It holds no real image data, so these files only
    // serve code that stops at the size.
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

    // With the file gone, the second load can only be answered from what the first one kept.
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
    // At 36 bytes this is longer than the 24 a size needs, so shortness can't be the reason it is
    // refused.
    WriteResource("Trumps/bad.png", "not a picture at all, no header here");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(resources.LoadPicture("Trumps/none").IsValid());
    EXPECT_FALSE(resources.LoadPicture("Trumps/none").IsValid());
    EXPECT_FALSE(resources.LoadPicture("Trumps/bad").IsValid());
    std::string said = ::testing::internal::GetCapturedStderr();
    // Three failed loads give two lines: one for "none", whose repeat is silent, and one for
    // "bad".
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("Trumps/none.png"), std::string::npos) << said;
}

// A header that claims more than any picture of the game could be is a
// broken file: invalid, so a card keeps its rectangle, and named once.
TEST_F(ResourcesTest, APictureLargerThanTheLimitIsInvalidAndNamedOnce)
{
    // 8192 itself still passes and 8193 is the first size refused. "Wide" and "Tall" each break
    // the limit on one side only, so both sides must be checked.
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
    const AsTestProgram program;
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
        // The whole output is compared, so a second message from the repeated load would fail here
        // too.
        EXPECT_EQ(said,
            "tableau: picture " + (root / (std::string(c.path) + ".png")).string() + " claims "
                + std::to_string(c.width) + " x " + std::to_string(c.height)
                + " pixels, more than 8192 on a side; it is not drawn\n");
        Node* card = scene.CreateNode(c.path);
        card->SetSize({ 140, 200 });
        auto* image = card->AddComponent<Image>();
        image->SetPicture(c.path);
        // An invalid picture must leave the size alone; if the claimed one got through, "Wide"
        // would turn the card into 8193 × 200.
        image->SetNativeSize();
        EXPECT_EQ(card->Size(), (Vec2 { 140, 200 }));
    }
}

// The browser's tree lists its pictures with their sizes: the list stands
// for the headers (its pictures are WebP, and most arrive after the start),
// with the same limit, and a picture it does not name is missing.
TEST_F(ResourcesTest, APictureListGivesTheSizesInsteadOfTheHeaders)
{
    // The fixture's Resources already exists at this point, so the list is read no earlier than
    // the first load. Neither picture it names has a file on disk.
    WriteResource("pictures.json",
        R"({"Trumps/z01": {"file": "Trumps/z01.webp", "width": 140, "height": 200, "opaque": false},)"
        R"( "Huge": {"file": "Huge.webp", "width": 60000, "height": 10}})");
    // A good PNG that the list leaves out: it must count as missing, which shows that the folder
    // is not consulted as a fallback.
    WriteResource("Trumps/s01.png", PngHeader(140, 200));
    ::testing::internal::CaptureStderr();
    const Picture card = resources.LoadPicture("Trumps/z01");
    EXPECT_FALSE(resources.LoadPicture("Huge").IsValid());
    EXPECT_FALSE(resources.LoadPicture("Trumps/s01").IsValid());
    resources.LoadPicture("Trumps/s01");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(card.width, 140);
    EXPECT_EQ(card.height, 200);
    // One line for "Huge" and one for "Trumps/s01", whose second load adds nothing; the listed
    // card is silent.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("Huge.png claims 60000 x 10 pixels"), std::string::npos) << said;
    EXPECT_NE(
        said.find("missing picture Trumps/s01 (not in " + (root / "pictures.json").string() + ")"), std::string::npos)
        << said;
}

TEST_F(ResourcesTest, ADamagedPictureListIsAResourceThatCannotBeUsed)
{
    // In order: JSON cut short, no height, a negative width, a fractional width, and an entry that
    // is not an object.
    const char* lists[] = {
        R"({"Trumps/z01": {"width": 140)",
        R"({"Trumps/z01": {"width": 140}})",
        R"({"Trumps/z01": {"width": -140, "height": 200}})",
        R"({"Trumps/z01": {"width": 1.5, "height": 200}})",
        R"({"Trumps/z01": 140})",
    };
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        WriteResource("pictures.json", list);
        // A new object for each list, so that nothing remembered from the one before can answer.
        // Unlike a damaged picture, a damaged list throws.
        Resources fresh { files, audio };
        try {
            fresh.LoadPicture("Trumps/z01");
            ADD_FAILURE() << "the damaged list was taken";
        } catch (const TemplateError& error) {
            // Searching backwards from position 0 can only match at the very start, so this tests
            // that the message begins with the list's path.
            EXPECT_EQ(std::string(error.what()).rfind((root / "pictures.json").string() + ": ", 0), 0u) << error.what();
        }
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
        // Even a silent clip keeps the path it was asked for.
        EXPECT_EQ(clip.path, path);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find((root / (std::string(path) + ".wav")).string()), std::string::npos) << said;
    }
}

// Resources packed as a phone's app package packs them: no folder, no file
// system, only what the platform's reader hands out.
class PackedFiles : public ResourceFiles {
public:
    // Each call hands the caller a stream of its own over a copy of the content, starting at the
    // first byte; an unknown path gives null.
    std::unique_ptr<std::istream> Open(std::string_view path) const override
    {
        const auto found = contents.find(std::string(path));
        return found == contents.end() ? nullptr : std::make_unique<std::istringstream>(found->second);
    }
    std::string Where(std::string_view path) const override { return "package:" + std::string(path); }

    // Keyed by the full path, extension included.
    std::map<std::string, std::string> contents;
};

// A tenth of a second of silence: 16-bit stereo at 44100 Hz.
std::string TenthOfASecond()
{
    // WAV numbers go low byte first: 17640 in four bytes is e8 44 00 00.
    auto little = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        return out;
    };
    // 4410 frames are a tenth of 44100, and each takes 4 bytes, two channels of two: 17640 bytes.
    const uint32_t data = 4410 * 4;
    // The 36 counts the header bytes after the RIFF size: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's name and size.
    return "RIFF" + little(36 + data, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(2, 2) + little(44100, 4)
        + little(44100 * 4, 4) + little(4, 2) + little(16, 2) + "data" + little(data, 4) + std::string(data, '\0');
}

TEST_F(ResourcesTest, EveryResourceComesThroughThePlatformsFiles)
{
    PackedFiles packed;
    packed.contents = { { "Prefabs/Card.json", R"({"name": "Card"})" }, { "Trumps/s01.png", PngHeader(140, 200) },
        { "Sounds/0.wav", TenthOfASecond() } };
    // Nothing is written to the temporary folder in this test, so a load that went round the
    // packed files would fail.
    Resources fromPackage { packed, audio };
    EXPECT_EQ(fromPackage.LoadTemplate("Prefabs/Card")["name"], "Card");
    EXPECT_EQ(fromPackage.LoadPicture("Trumps/s01").width, 140);
    EXPECT_NEAR(fromPackage.LoadClip("Sounds/0").length, 0.1, 1e-9);
    EXPECT_EQ(fromPackage.Where("Prefabs/Card", ".json"), "package:Prefabs/Card.json");

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(fromPackage.LoadPicture("Trumps/none").IsValid());
    EXPECT_FALSE(fromPackage.LoadClip("Sounds/none").IsValid());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("package:Trumps/none.png"), std::string::npos) << said;
    EXPECT_NE(said.find("package:Sounds/none.wav"), std::string::npos) << said;
    // A missing template throws, where a missing picture or clip comes back invalid with a line on
    // stderr.
    try {
        fromPackage.LoadTemplate("Prefabs/None");
        ADD_FAILURE() << "a template that is not there was loaded";
    } catch (const TemplateError& error) {
        EXPECT_STREQ(error.what(), "package:Prefabs/None.json: no such template or scene");
    }
}

} // namespace
} // namespace engine::testing_support
