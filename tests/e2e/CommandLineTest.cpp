// The two programs' command lines as a player types them: the GNU shapes
// are taken, and a bad line says what is wrong in one line, then where to
// look, with exit status 2.
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    // Stays apart from 0 and 2, the statuses the tests expect.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// `environment` holds NAME=VALUE words for the program.
Outcome Start(const std::string& program, const std::string& arguments, const std::string& environment = "")
{
    const TempDirectory logs("vellix-command-line");
    const std::string command = environment + " " + std::string(VELLIX_BIN_DIR "/") + program + " " + arguments
        + " < /dev/null > " + (logs.Path() / "out").string() + " 2> " + (logs.Path() / "err").string();
    const int status = std::system(command.c_str());
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(logs.Path() / "out"), ReadAll(logs.Path() / "err") };
}

struct BadLine {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* program;
    const char* arguments;
    const char* complaint;
};

class CommandLineBad : public testing::TestWithParam<BadLine> { };

TEST_P(CommandLineBad, IsOneLineAndWhereToLook)
{
    const BadLine& line = GetParam();
    const Outcome run = Start(line.program, line.arguments);
    EXPECT_EQ(run.status, 2);
    // The whole text is compared, so an extra line fails too: GameUnknown must give "vellix:
    // unknown option '--fast'", then "Try 'vellix --help'.".
    EXPECT_EQ(run.err, std::string(line.program) + ": " + line.complaint + "\nTry '" + line.program + " --help'.\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, CommandLineBad,
    testing::Values(BadLine { "GameUnknown", "vellix", "--fast", "unknown option '--fast'" },
        BadLine { "GameLanguageAfterEquals", "vellix", "--lang=fr", "--lang wants ja or en, not 'fr'" },
        BadLine { "GameArgumentAfterTheEnd", "vellix", "-- --help", "unexpected argument '--help'" },
        BadLine { "RunnerUnknown", "vellix-sim", "--fast", "unknown option '--fast'" },
        BadLine {
            "RunnerSeedAfterEquals", "vellix-sim", "--seed=x", "--seed wants a whole number of at least 0, not 'x'" }),
    [](const testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

// "--" ends the options and "=" carries a value, as "--lang en" does.
TEST(CommandLine, TheGnuShapesAreTaken)
{
    const Outcome game = Start("vellix", "--lang=en --version --");
    EXPECT_EQ(game.status, 0) << game.err;
    // rfind from position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(game.out.rfind("vellix ", 0), 0u) << game.out;
    // The runner takes its script from standard input, so here an empty script must end with
    // status 0.
    const Outcome runner = Start("vellix-sim", "--lang=ja --screen 720x1280 --");
    EXPECT_EQ(runner.status, 0) << runner.err;
}

// The window's --autoplay plays the game's self-play session as the runner's
// does: the table checked before every frame, and a total at the end with
// the problems found (here none, the screenshot ending the run first).
TEST(CommandLine, TheGamesAutoplayEndsWithTheTotalAsTheRunnersDoes)
{
    const TempDirectory home("vellix-autoplay");
    const std::string shot = (home.Path() / "shot.png").string();
    const Outcome game = Start("vellix",
        "--data-dir " + (home.Path() / "data").string() + " --autoplay 1 --seed 3 --screenshot " + shot
            + " --frames 30",
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=" + (home.Path() / "config").string());
    EXPECT_EQ(game.status, 0) << game.err;
    EXPECT_NE(game.err.find("vellix: {\"frames\":0,\"matches\":0,\"problems\":0,\"results\":{}}\n"), std::string::npos)
        << game.err;
}

} // namespace
