// The generator letters the title and help pages of every language the game
// speaks, so on a machine whose fontconfig knows no font for them (here: no
// Japanese font) it must stop and say which package to install, never bake
// empty boxes into those pictures and succeed; and configuring the build
// stops the same way, before anything is built.

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

const char* const PACKAGE_ADVICE = "install the Debian package fonts-noto-cjk";

struct FontSetting {
    const char* name;
    const char* fontFolders; // fontconfig <dir> lines
};

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WithoutJapaneseFont : public testing::TestWithParam<FontSetting> {
protected:
    const TempDirectory work { "vellix-resgen-fonts" };

    // Runs `command` on a fontconfig that knows only the setting's fonts;
    // answers its exit status, with what it wrote in `output`.
    int Run(const std::string& command, std::string& output) const
    {
        const std::filesystem::path configuration = work.Path() / "fonts.conf";
        std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                     << "<fontconfig>" << GetParam().fontFolders << "<cachedir>"
                                     << (work.Path() / "cache").string() << "</cachedir></fontconfig>\n";
        const std::filesystem::path log = work.Path() / "log";
        const int status = std::system(
            ("FONTCONFIG_FILE=" + configuration.string() + " " + command + " > " + log.string() + " 2>&1").c_str());
        output = ReadAll(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_P(WithoutJapaneseFont, TheGeneratorStopsNamingThePackageAndWritesNoPicture)
{
    const std::filesystem::path resources = work.Path() / "resources";
    std::string output;
    EXPECT_EQ(
        Run(VELLIX_BIN_DIR "/vellix-resgen " + resources.string() + " " VELLIX_SOURCE_DIR "/resources", output), 1);
    EXPECT_NE(output.find(PACKAGE_ADVICE), std::string::npos) << output;
    EXPECT_TRUE(!std::filesystem::exists(resources) || std::filesystem::is_empty(resources));
}

TEST_P(WithoutJapaneseFont, ConfiguringStopsNamingThePackage)
{
    std::string output;
    EXPECT_NE(Run(VELLIX_CMAKE " -S " VELLIX_SOURCE_DIR " -B " + (work.Path() / "build").string()
                      + " -DVELLIX_WITH_TESTS=OFF -DVELLIX_WITH_BENCH=OFF",
                  output),
        0);
    EXPECT_NE(output.find(PACKAGE_ADVICE), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Fonts, WithoutJapaneseFont,
    testing::Values(FontSetting { "NoFontAtAll", "" },
        // Debian's fontconfig always brings DejaVu, which has no Japanese.
        FontSetting { "LatinFontsOnly", "<dir>/usr/share/fonts/truetype/dejavu</dir>" }),
    [](const testing::TestParamInfo<FontSetting>& setting) { return std::string(setting.param.name); });

} // namespace
