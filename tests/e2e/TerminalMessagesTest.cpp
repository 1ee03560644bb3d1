// What a terminal shows when the game starts where something is missing: a
// display, a sound device. The game's own line says what is wrong, and the
// libraries underneath do not bury it under lines of their own.
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int status = -1;
    std::string err;
};

class TerminalMessages : public testing::Test {
protected:
    // The game with this environment before it and these options after it.
    GameRun Game(const std::string& environment, const std::string& options)
    {
        const std::string command = "env " + environment + " XDG_CONFIG_HOME=" + (root.Path() / "config").string()
            + " timeout 60 " VELLIX_BIN_DIR "/vellix --data-dir " + (root.Path() / "data").string() + " " + options
            + " < /dev/null > /dev/null 2> " + (root.Path() / "err").string();
        const int status = std::system(command.c_str());
        std::ifstream err(root.Path() / "err");
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()) };
    }

    TempDirectory root { "vellix-terminal" };
};

// Without X and without a runtime folder there is no Wayland either, which
// libwayland used to say first ("XDG_RUNTIME_DIR is invalid or not set").
TEST_F(TerminalMessages, NoDisplayIsTheOneLine)
{
    const GameRun run = Game("-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER", "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vellix: no display found (DISPLAY is not set or the X server cannot be reached)\n");
}

// ALSA asked for a device that is not there, as on a machine without a
// sound card: the game plays silently and says so in its one line.
TEST_F(TerminalMessages, NoSoundDeviceIsTheOneLine)
{
    const GameRun run = Game("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=vellix-no-such-device",
        "--no-ads --screenshot " + (root.Path() / "shot.png").string() + " --frames 3");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("ALSA lib"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.rfind("vellix: no sound device (", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

} // namespace
