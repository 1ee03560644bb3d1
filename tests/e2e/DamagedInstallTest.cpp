// The real vellix binary on a private Xvfb, started on an install that was
// damaged or edited by hand: it says what is wrong on standard error and in
// a dialog, and answers with its exit status, never a crash and never a
// silent success. Each run takes its own copy of the resource tree and its
// own data directory, and quits by itself after a screenshot or once its
// dialog is closed.
#include "TempDirectory.h"
#include "e2e/GameDialog.h"
#include "engine/sdl/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int status = -1;
    int dialogs = 0;
    std::string err;
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DamagedInstall : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<XvfbServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        if (!server->IsRunning())
            GTEST_SKIP() << "Xvfb is not installed";
        const char* built = std::getenv("VELLIX_RESOURCES");
        ASSERT_NE(built, nullptr);
        fs::copy(built, Resources(), fs::copy_options::recursive);
    }

    fs::path Resources() const { return root.Path() / "resources"; }

    // Runs the game with these options until it quits by itself, closing
    // its dialogs.
    GameRun Game(const std::string& options)
    {
        const std::string command = "DISPLAY=" + server->Display()
            + " SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 XDG_CONFIG_HOME=" + (root.Path() / "config").string()
            + " VELLIX_RESOURCES=" + Resources().string() + " exec " VELLIX_BIN_DIR "/vellix --data-dir "
            + (root.Path() / "data").string() + " " + options + " > /dev/null 2> " + (root.Path() / "err").string();
        const GameDialog::Ending ending = GameDialog::Run(server->Display(), command);
        return { ending.status, ending.dialogs, ReadAll(root.Path() / "err") };
    }

    static inline std::unique_ptr<XvfbServer> server;
    TempDirectory root { "vellix-damaged" };
};

TEST_F(DamagedInstall, ATitleWithoutItsPlayButtonStopsWithStatus1NamingIt)
{
    const fs::path title = Resources() / "Prefabs/TitleManager.json";
    std::string text = ReadAll(title);
    const std::string button = R"("name": "ButtonStart")";
    ASSERT_NE(text.find(button), std::string::npos);
    text.replace(text.find(button), button.size(), R"("name": "ButtonBegin")");
    std::ofstream(title) << text;

    const GameRun run = Game("--screenshot " + (root.Path() / "shot.png").string() + " --frames 30");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("vellix: a game resource cannot be used: " + title.string()
                  + R"(: node "TitleManager/Scene/Menu": no node at path "ButtonStart")"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(run.dialogs, 1);
}

// The dialogs' own words are in the language files, so with one of those
// damaged the dialog gives the reason alone.
TEST_F(DamagedInstall, ADamagedLanguageFileStopsTheStartNamingIt)
{
    const fs::path japanese = Resources() / "Languages/ja.json";
    std::string text = ReadAll(japanese);
    text.resize(text.size() / 2);
    std::ofstream(japanese) << text;

    const GameRun run = Game("--lang en");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err.rfind("vellix: a game resource cannot be used: " + japanese.string() + ": not valid JSON", 0), 0u)
        << run.err;
    EXPECT_EQ(run.dialogs, 1);
}

// Started from the desktop's menu, a player would see nothing happen: the
// reason is shown in a dialog too, and the folder is left as it is.
TEST_F(DamagedInstall, ASaveFileThatIsAFolderStopsTheStartWithADialog)
{
    fs::create_directories(root.Path() / "data/save.json");
    const GameRun run = Game("--lang ja");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("vellix: the save file " + (root.Path() / "data/save.json").string() + " is a directory"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_TRUE(fs::is_directory(root.Path() / "data/save.json"));
}

// The software renderer is where such a card back overflowed; the match is
// played a little by the bot so that the stocks are drawn.
TEST_F(DamagedInstall, ACardBackClaimingAHugeSizeIsNamedOnceAndPlayGoesOn)
{
    // A PNG whose header (its check sum right) claims 60000 x 60000 pixels,
    // with an empty data chunk: libpng reads the header and no further.
    const std::string signature = "\x89PNG\r\n\x1a\n";
    const std::string header("\x00\x00\x00\x0dIHDR\x00\x00\xea\x60\x00\x00\xea\x60\x08\x06\x00\x00\x00"
                             "\x80\xd2\x75\x42",
        25);
    const std::string data("\x00\x00\x00\x00IDAT\x35\xaf\x06\x1e", 12);
    const std::string end("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12);
    std::ofstream(Resources() / "Trumps/z01.png", std::ios::binary) << signature << header << data << end;

    const fs::path shot = root.Path() / "shot.png";
    const GameRun run
        = Game("--renderer software --autoplay 1 --seed 3 --screenshot " + shot.string() + " --frames 40");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.dialogs, 0);
    const std::string line = "vellix: picture " + (Resources() / "Trumps/z01.png").string()
        + " claims 60000 x 60000 pixels, more than 8192 on a side; it is not drawn\n";
    EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("z01", run.err.find(line) + line.size()), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(DamagedInstall, AScreenshotThatCannotBeWrittenEndsWithStatus1)
{
    for (const std::string& file : { std::string("/dev/full"), (root.Path() / "no/such/folder/shot.png").string() }) {
        SCOPED_TRACE(file);
        const GameRun run = Game("--screenshot " + file + " --frames 3");
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("vellix: the screenshot " + file + " cannot be written ("), std::string::npos)
            << run.err;
    }
}

} // namespace
