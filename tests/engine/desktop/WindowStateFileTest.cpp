#include "engine/desktop/WindowStateFile.h"

#include "TempDirectory.h"
#include "engine/TestIdentity.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class WindowStateFileTest : public testing::Test {
protected:
    AsTestProgram program;
    TempDirectory directory { "window-state" };
    const fs::path file = directory.Path() / "config" / "tableau" / "window.json";
};

// What is handed on lands in the file by the time the game ends, the last
// of a burst included, and the next run opens on it.
TEST_F(WindowStateFileTest, TheLastPlacementOfARunOpensTheNext)
{
    {
        WindowStateFile state(file);
        EXPECT_EQ(state.Load(), std::nullopt);
        for (int x = 0; x <= 200; ++x)
            state.Save({ x, 40, 516, 918, false });
        state.Save({ 200, 40, 516, 918, true });
    }
    EXPECT_EQ(ReadAll(file),
        R"({"fullscreen":1,"height":918,"width":516,"x":200,"y":40})"
        "\n");
    WindowStateFile next(file);
    EXPECT_EQ(next.Load(), (WindowPlacement { 200, 40, 516, 918, true }));
}

// Opening where it was left is no change: the file is not written again.
TEST_F(WindowStateFileTest, AnUnchangedPlacementIsNotWrittenAgain)
{
    const std::string byHand = "{ \"x\": 1, \"y\": 2, \"width\": 300, \"height\": 500, \"fullscreen\": 0 }\n";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << byHand;
    {
        WindowStateFile state(file);
        EXPECT_EQ(state.Load(), (WindowPlacement { 1, 2, 300, 500, false }));
        state.Save({ 1, 2, 300, 500, false });
    }
    EXPECT_EQ(ReadAll(file), byHand);
}

// Two games on other data directories share the file: neither spoils
// the other's writing, and the file holds the whole of one placement.
TEST_F(WindowStateFileTest, TwoGamesSharingTheFileNeverTearIt)
{
    testing::internal::CaptureStderr();
    {
        WindowStateFile one(file);
        WindowStateFile other(file);
        for (int x = 0; x < 100; ++x) {
            one.Save({ x, 1, 300, 500, false });
            other.Save({ x, 2, 400, 600, true });
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::string problem;
    const auto placement = WindowStateFile::Parse(ReadAll(file), problem);
    ASSERT_TRUE(placement) << problem;
    EXPECT_EQ(placement->x, 99);
    const auto entries = std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator());
    EXPECT_EQ(entries, 1) << "no temporary file is left beside window.json";
}

TEST_F(WindowStateFileTest, NoFileNameRemembersNothing)
{
    WindowStateFile state({});
    state.Save({ 1, 2, 300, 500, false });
    EXPECT_EQ(state.Load(), std::nullopt);
}

struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&)> make; // puts what is at the file's place
    const char* why;
};

std::function<void(const fs::path&)> Writes(const char* text)
{
    return [text](const fs::path& at) { std::ofstream(at) << text; };
}

class WindowStateFileDamaged : public WindowStateFileTest, public testing::WithParamInterface<DamagedCase> { };

// One line says what was wrong with which file; the window opens as usual
// and the next change replaces the file. Whatever has taken the file's
// place is read as carefully as the save: a FIFO does not hold up the start
// before any window, a directory does not stop it, and an endless or huge
// file is not read whole.
TEST_P(WindowStateFileDamaged, IsIgnoredAtOnceWithOneLine)
{
    fs::create_directories(file.parent_path());
    GetParam().make(file);
    WindowStateFile state(file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(state.Load(), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "tableau: the window's placement in " + file.string() + " is not usable (" + GetParam().why
            + "); the window opens at its usual size and place\n");
}

INSTANTIATE_TEST_SUITE_P(Files, WindowStateFileDamaged,
    testing::Values(DamagedCase { "NotJson", Writes("{\"x\": 1,"), "it is not valid JSON" },
        DamagedCase { "Empty", Writes(""), "it is not valid JSON" },
        DamagedCase { "MissingKey", Writes(R"({"x":1,"y":2,"width":300,"height":500})"), "it has no \"fullscreen\"" },
        DamagedCase {
            "NoSize", Writes(R"({"x":1,"y":2,"width":0,"height":500,"fullscreen":0})"), "its size is not a size" },
        DamagedCase { "NotANumber", Writes(R"({"x":"left","y":2,"width":300,"height":500,"fullscreen":0})"),
            "the value of \"x\" is not a 32-bit integer" },
        DamagedCase {
            "Fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "it is a FIFO, not a file" },
        DamagedCase {
            "Directory", [](const fs::path& at) { fs::create_directory(at); }, "it is a directory, not a file" },
        DamagedCase { "LinkToAnEndlessStream", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
            "it is a character device, not a file" },
        DamagedCase { "HugeSparseFile",
            [](const fs::path& at) {
                std::ofstream(at) << R"({"x":1,"y":2,"width":300,"height":500,"fullscreen":0})";
                fs::resize_file(at, 3ull << 30);
            },
            "it is larger than 64 KiB" }),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// A process id that is sure to be free: that of a child that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A run killed while it wrote leaves "window.json.tmp-PID-N" behind; the
// next run removes such files of writers that are gone, and nothing else:
// not a running game's, not a link (nor what it leads to), not a folder,
// not another name.
TEST_F(WindowStateFileTest, TheLeftoversOfKilledRunsAreRemovedAndNothingElse)
{
    fs::create_directories(file.parent_path());
    const fs::path folder = file.parent_path();
    const std::string gone = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    const fs::path victim = directory.Path() / "victim";
    std::ofstream(victim) << "keep me";
    std::ofstream(folder / ("window.json.tmp-" + gone + "-1")) << "{\"x\":";
    std::ofstream(folder / ("window.json.tmp-" + gone + "-12")) << "";
    std::ofstream(folder / ("window.json.tmp-" + running + "-99")) << "";
    fs::create_symlink(victim, folder / ("window.json.tmp-" + gone + "-2"));
    fs::create_directory(folder / ("window.json.tmp-" + gone + "-3"));
    const std::string others[] = { "window.json.tmp-" + gone, "window.json.tmp-" + gone + "-1x", "window.json.tmp-0-1",
        "save.json.tmp-" + gone + "-1", "notes.txt" };
    for (const std::string& other : others)
        std::ofstream(folder / other) << "";

    testing::internal::CaptureStderr();
    WindowStateFile(file).Load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left,
        (std::set<std::string> { "window.json.tmp-" + running + "-99", "window.json.tmp-" + gone + "-2",
            "window.json.tmp-" + gone + "-3", "window.json.tmp-" + gone, "window.json.tmp-" + gone + "-1x",
            "window.json.tmp-0-1", "save.json.tmp-" + gone + "-1", "notes.txt" }));
    std::ifstream kept(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
}

// A place that cannot be written to says so once, not at every move.
TEST_F(WindowStateFileTest, AFailingWriteIsToldOnce)
{
    std::ofstream(directory.Path() / "config") << "a file where the folder should be";
    testing::internal::CaptureStderr();
    {
        WindowStateFile state(file);
        state.Save({ 1, 2, 300, 500, false });
        // Apart, so that the writer tries twice rather than once for both.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        state.Save({ 5, 2, 300, 500, false });
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        said.find("tableau: the window's placement cannot be kept (cannot create " + file.parent_path().string()), 0u)
        << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

struct ConfigCase {
    const char* name;
    const char* configHome;
    const char* expected;
};

class WindowStateFileDefault : public testing::TestWithParam<ConfigCase> { };

// A relative XDG_CONFIG_HOME is to be ignored, as if unset.
TEST_P(WindowStateFileDefault, FollowsTheUsersConfigHome)
{
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = config ? config : "";
    setenv("HOME", "/home/player", 1);
    GetParam().configHome ? setenv("XDG_CONFIG_HOME", GetParam().configHome, 1) : unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(WindowStateFile::DefaultFile(TestIdentity()), fs::path(GetParam().expected));
    home ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
    config ? setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

INSTANTIATE_TEST_SUITE_P(Environments, WindowStateFileDefault,
    testing::Values(ConfigCase { "Absolute", "/data/config", "/data/config/tableau/window.json" },
        ConfigCase { "Unset", nullptr, "/home/player/.config/tableau/window.json" },
        ConfigCase { "Relative", "relative/config", "/home/player/.config/tableau/window.json" }),
    [](const testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
