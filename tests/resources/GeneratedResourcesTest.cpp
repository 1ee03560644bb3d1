// The build's resource tree as the game finds it: every picture and sound
// our generator promises, at its size and in a format the game can load,
// plus every picture a template asks for. The music must loop without a
// jump at the seam and the placing sounds must climb from "0" to "6".
#define SDL_MAIN_HANDLED
#include "ResourceTree.h"
#include "tools/resgen/ResourceList.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// LoadSound's result. The zero defaults and the empty samples remain when a file does not decode,
// and samples also stays empty for a format other than AUDIO_S16LSB, so a test must check it
// before indexing or dividing by the rate.
struct Sound {
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = 0;
    std::vector<int> samples;
};

// Decodes a WAV with SDL itself, the same reader SDL_mixer uses.
Sound LoadSound(const fs::path& file)
{
    Sound sound;
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &length) == nullptr) {
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded here and the caller goes on with an empty Sound.
        ADD_FAILURE() << file << " does not decode: " << SDL_GetError();
        return sound;
    }
    sound.rate = wav.freq;
    sound.channels = wav.channels;
    sound.format = wav.format;
    if (wav.format == AUDIO_S16LSB) {
        const auto* values = reinterpret_cast<const std::int16_t*>(buffer);
        // The length is in bytes, two to a sample: 88200 bytes give 44100 values.
        sound.samples.assign(values, values + length / 2);
    }
    SDL_FreeWAV(buffer);
    return sound;
}

// The pitch of a stretch of sound by autocorrelation: the first strong peak
// between 100 Hz and 4 kHz, refined between neighbouring lags.
double DominantFrequency(const std::vector<int>& samples, int rate, double from, double to)
{
    // The bounds are given in seconds: at 44100 Hz, 0.08 to 0.3 covers about samples 3528 to
    // 13230, less if the sound ends sooner.
    const size_t begin = static_cast<size_t>(from * rate);
    const size_t end = std::min(samples.size(), static_cast<size_t>(to * rate));
    // A lag is a period in samples: at 44100 Hz the search runs from 11 to 441. One more lag is
    // computed at each end, so that a peak at a limit still has two neighbours. A rate below 4000
    // would make the first lag negative and index outside the vector.
    const int shortest = rate / 4000;
    const int longest = rate / 100;
    std::vector<double> correlation(static_cast<size_t>(longest + 2), 0.0);
    for (int lag = shortest - 1; lag <= longest + 1; ++lag) {
        double sum = 0.0;
        double energy = 0.0;
        for (size_t i = begin; i + lag < end; ++i) {
            sum += static_cast<double>(samples[i]) * samples[i + lag];
            energy += static_cast<double>(samples[i]) * samples[i];
        }
        // Dividing by the energy makes loudness drop out: a wave that repeats after this lag comes
        // near 1. A silent or empty stretch gives 0 instead of a division by zero.
        correlation[static_cast<size_t>(lag)] = energy > 0.0 ? sum / energy : 0.0;
    }
    double best = 0.0;
    for (int lag = shortest; lag <= longest; ++lag) {
        best = std::max(best, correlation[static_cast<size_t>(lag)]);
    }
    for (int lag = shortest; lag <= longest; ++lag) {
        const double here = correlation[static_cast<size_t>(lag)];
        const double before = correlation[static_cast<size_t>(lag - 1)];
        const double after = correlation[static_cast<size_t>(lag + 1)];
        // A wave that repeats after 100 samples also repeats after 200 and 300, so the highest
        // value alone could give a pitch an octave or more too low. The first local peak within 85
        // percent of the best is taken instead.
        if (here >= 0.85 * best && here >= before && here >= after) {
            // The top of the parabola through the three points gives the fraction of a lag. With
            // 0.90, 0.98 and 0.94 around lag 100, bend is -0.12 and offset about 0.17, so the
            // pitch is 44100 / 100.17, about 440.3 Hz. Three equal values have no bend and keep
            // the whole lag.
            const double bend = before - 2 * here + after;
            const double offset = bend != 0.0 ? 0.5 * (before - after) / bend : 0.0;
            return rate / (lag + offset);
        }
    }
    // No lag qualified as a peak; the placing test's lower limit of 200 Hz turns this into a
    // failure.
    return 0.0;
}

// Every string value of a "picture" key anywhere in a template.
void CollectPictures(const nlohmann::json& node, std::set<std::string>& pictures)
{
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // An empty name shows no picture and would otherwise be looked up as ".png". The set
            // keeps a name used by several templates once.
            if (key == "picture" && value.is_string() && !value.get<std::string>().empty()) {
                pictures.insert(value.get<std::string>());
            }
            CollectPictures(value, pictures);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            CollectPictures(value, pictures);
        }
    }
}

class GeneratedResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // With SDL_MAIN_HANDLED SDL does not wrap main, so it must be told that main is ready
        // before SDL_Init.
        SDL_SetMainReady();
        // No subsystem is asked for: decoding files needs neither a window nor an audio device.
        ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite()
    {
        IMG_Quit();
        SDL_Quit();
    }

    const fs::path root = GeneratedResourceRoot();
};

TEST_F(GeneratedResourcesTest, EveryListedPictureLoadsAtItsNativeSize)
{
    for (const resgen::PictureEntry& entry : resgen::ResourceList::Pictures(GeneratedLanguages())) {
        const fs::path file = root / (entry.path + ".png");
        SDL_Surface* picture = IMG_Load(file.string().c_str());
        if (picture == nullptr) {
            ADD_FAILURE() << entry.path << " is missing or broken: " << IMG_GetError();
            // The rest of the list is still checked, so one run names every broken picture, and
            // the null surface is not read below.
            continue;
        }
        EXPECT_EQ(picture->w, entry.width) << entry.path;
        EXPECT_EQ(picture->h, entry.height) << entry.path;
        SDL_FreeSurface(picture);
    }
    EXPECT_TRUE(fs::is_regular_file(root / "contact-sheet.png"));
}

TEST_F(GeneratedResourcesTest, EveryPathInTheResourceReadmeIsGenerated)
{
    // The README's tables name full paths in backticks ("Trumps/z01"); each
    // of them under a generated folder must be one the generator makes.
    std::ifstream readme(fs::path(VELLIX_SOURCE_DIR) / "resources" / "README.md");
    ASSERT_TRUE(readme) << "resources/README.md not found";
    std::set<std::string> generated;
    for (const auto& entry : resgen::ResourceList::Pictures(GeneratedLanguages())) {
        generated.insert(entry.path);
    }
    for (const std::string& sound : resgen::ResourceList::Sounds()) {
        generated.insert(sound);
    }
    // Group 1 is the path without its backticks, and the folder must be one of these four.
    const std::regex path("`((Trumps|Textures|Icons|Sounds)/[^`]+)`");
    std::string line;
    int named = 0;
    while (std::getline(readme, line)) {
        for (std::sregex_iterator match(line.begin(), line.end(), path), end; match != end; ++match) {
            const std::string name = (*match)[1];
            if (name == "Trumps/trump") {
                continue; // the card template, copied rather than generated
            }
            ++named;
            EXPECT_TRUE(generated.count(name) == 1) << name << " is in the README but not generated";
        }
    }
    // Without a least count, a README whose paths no longer match the pattern would pass with
    // nothing compared.
    EXPECT_GT(named, 20);
}

TEST_F(GeneratedResourcesTest, EveryPictureATemplateNamesExists)
{
    std::set<std::string> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        // With exceptions turned off a parse error comes back as a discarded value, so the failure
        // can name the file.
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << entry.path() << " is not valid JSON";
        CollectPictures(document, pictures);
    }
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(fs::is_regular_file(root / (picture + ".png"))) << "a template shows " << picture;
    }
}

// A screen of another shape shows the house advert whole on its backdrop:
// the advert's edges, all round, are the backdrop's plain colour, so the
// two meet without a seam.
TEST_F(GeneratedResourcesTest, TheHouseAdvertsEdgesAreTheColourOfItsBackdrop)
{
    auto load = [&](const char* path) {
        SDL_Surface* loaded = IMG_Load((root / (std::string(path) + ".png")).string().c_str());
        // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, which the
        // lookup of four bytes a pixel below relies on.
        SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        return picture;
    };
    SDL_Surface* advert = load("Textures/Ads/HouseAd");
    SDL_Surface* backdrop = load("Textures/Ads/HouseAdBackdrop");
    ASSERT_NE(advert, nullptr);
    ASSERT_NE(backdrop, nullptr);
    auto at = [](SDL_Surface* picture, int x, int y) {
        // Rows may be padded, so the step from row to row is the pitch in bytes, not the width
        // times four.
        return static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
    };
    const Uint8* plain = at(backdrop, 0, 0);
    EXPECT_EQ(plain[3], 255);
    int differing = 0;
    constexpr int EDGE = 4;
    for (int y = 0; y < advert->h; ++y) {
        for (int x = 0; x < advert->w; ++x) {
            // Skips the inside and leaves a frame four pixels wide on every side.
            if (x >= EDGE && x < advert->w - EDGE && y >= EDGE && y < advert->h - EDGE)
                continue;
            const Uint8* pixel = at(advert, x, y);
            // Counts channels, not pixels: one wrong pixel can add up to 4. A channel may be off
            // by 2, while the backdrop itself must match its first pixel exactly.
            for (int channel = 0; channel < 4; ++channel)
                differing += std::abs(pixel[channel] - plain[channel]) > 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    for (int y = 0; y < backdrop->h; ++y)
        for (int x = 0; x < backdrop->w; ++x)
            EXPECT_EQ(std::memcmp(at(backdrop, x, y), plain, 4), 0)
                << "the backdrop is not plain at " << x << ", " << y;
    SDL_FreeSurface(advert);
    SDL_FreeSurface(backdrop);
}

TEST_F(GeneratedResourcesTest, EverySoundDecodesAsMono16BitAt44100)
{
    for (const std::string& path : resgen::ResourceList::Sounds()) {
        const Sound sound = LoadSound(root / (path + ".wav"));
        EXPECT_EQ(sound.rate, 44100) << path;
        EXPECT_EQ(sound.channels, 1) << path;
        EXPECT_EQ(sound.format, AUDIO_S16LSB) << path;
        EXPECT_FALSE(sound.samples.empty()) << path;
    }
}

TEST_F(GeneratedResourcesTest, MusicLoopsWithoutAJumpAtTheSeam)
{
    const Sound music = LoadSound(root / (resgen::ResourceList::MusicPath() + ".wav"));
    // Fatal, because the code below divides by the rate and reads two samples from each end.
    ASSERT_GT(music.samples.size(), 3u);
    const double seconds = static_cast<double>(music.samples.size()) / music.rate;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);

    // Across the seam the wave must go on as it does anywhere else: the
    // step from the last sample to the first is small, and so is the change
    // of slope there.
    const std::vector<int>& s = music.samples;
    const size_t n = s.size();
    // Were the music to end in 100, 180 and begin with 250, 310, the steps would be 80, 70 and 60:
    // a small step at the seam and a slope that changes by only 10 on either side of it.
    const int seamStep = s[0] - s[n - 1];
    const int stepBefore = s[n - 1] - s[n - 2];
    const int stepAfter = s[1] - s[0];
    EXPECT_LT(std::abs(seamStep), 1000) << "the loop clicks";
    EXPECT_LT(std::abs(seamStep - stepBefore), 600);
    EXPECT_LT(std::abs(stepAfter - seamStep), 600);

    double energy = 0.0;
    for (int sample : s) {
        energy += static_cast<double>(sample) * sample;
    }
    // The root mean square on the 16-bit scale, where 1000 is about 3 percent of the full 32768.
    EXPECT_GT(std::sqrt(energy / n), 1000.0) << "the music is nearly silent";
}

TEST_F(GeneratedResourcesTest, PlacingSoundsRiseInPitchFromZeroToSix)
{
    double previous = 0.0;
    for (int step = 0; step < resgen::ResourceList::PLACING_SOUNDS; ++step) {
        const std::string path = resgen::ResourceList::PlacingSoundPath(step);
        const Sound sound = LoadSound(root / (path + ".wav"));
        ASSERT_FALSE(sound.samples.empty()) << path;
        // Fewer samples than the rate means shorter than one second.
        EXPECT_LT(sound.samples.size(), static_cast<size_t>(sound.rate)) << path << " is not a short effect";
        EXPECT_LT(std::abs(sound.samples.back()), 200) << path << " stops with a click";
        const double pitch = DominantFrequency(sound.samples, sound.rate, 0.08, 0.3);
        EXPECT_GT(pitch, 200.0) << path << " has no clear pitch";
        // A semitone is a factor of about 1.06, so each step must climb by a good part of one:
        // after 440 Hz the next must be above 457.6. The first sound is compared with 0 and meets
        // only the 200 Hz limit.
        EXPECT_GT(pitch, previous * 1.04) << path << " is not higher than the one before";
        previous = pitch;
    }
}

} // namespace
