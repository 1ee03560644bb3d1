/*
 * Feeds short command scripts to a ScriptRunner and checks the exit status, the JSON lines on
 * standard output and the text on standard error. RunOn does the work: it builds a fresh runner on
 * string streams, runs the script and returns the output split into lines. RunScript calls it with
 * the small demo scene, while the ScriptRunnerGameTest cases call RunOn directly, on the game's
 * own resources or a damaged copy of them. Expected frame and click counts are added up from the
 * script, so changing a script line means recounting them. One test also starts the built program
 * through the shell.
 */
#include "ScriptRunner.h"
#include "Autoplayer.h"
#include "DemoCounter.h"

#include "GameIdentity.h"
#include "TempDirectory.h"
#include "engine/desktop/FileKeyValueStore.h"
#include "engine/headless/HeadlessRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// What one run left behind, copied out so that it outlives the runner and its streams.
struct Result {
    int status = -1;
    std::vector<std::string> lines; // standard output, one entry a line
    std::string errors;

    // Gives a null value for a line that was not printed, so a subscript on the returned temporary
    // compares as null and fails the check. A line that is no JSON makes the parse throw, which
    // fails the test.
    json Line(size_t i) const { return i < lines.size() ? json::parse(lines[i]) : json(); }
};

// Runs a script on the scene that the options name (by default the game's
// first scene in the build's resource tree).
Result RunOn(const std::string& script, const ScriptRunner::Options& options, Autoplayer* bot = nullptr)
{
    std::ostringstream out;
    std::ostringstream err;
    // The caller's options are const, so a copy takes the hook that registers DemoCounter. It
    // replaces whatever moreComponents the caller had set. Without it the scene's counter would
    // have no registered type.
    ScriptRunner::Options withDemo = options;
    withDemo.session.moreComponents = [](engine::ComponentRegistry& registry) { registry.Register<DemoCounter>(); };
    ScriptRunner runner(withDemo, out, err);
    runner.SetAutoplayer(bot);
    std::istringstream in(script);
    Result result;
    result.status = runner.Run(in);
    std::istringstream printed(out.str());
    // getline drops the newlines, and the one ending the last line adds no empty entry, so
    // lines.size() is the number of lines printed.
    for (std::string line; std::getline(printed, line);)
        result.lines.push_back(line);
    result.errors = err.str();
    return result;
}

// Runs a script on the demo scene of data/ (a button at (0, -200), a drag
// pad at (0, 400), a counter that is "done" after 5 frames).
Result RunScript(const std::string& script, ScriptRunner::Options options = {}, Autoplayer* bot = nullptr)
{
    // Overwrites any root the caller set, so a test with a resource tree of its own has to call
    // RunOn.
    options.run.resourceRoot = VELLIX_SOURCE_DIR "/tests/scenario/data";
    return RunOn(script, options, bot);
}

ScriptRunner::Options Seeded(uint64_t seed)
{
    ScriptRunner::Options options;
    options.run.seed = seed;
    return options;
}

// Covers comments after a command, whole comment lines and blank lines too: none of them prints
// anything or costs a frame.
TEST(ScriptRunnerTest, SmallScriptPrintsOneDumpLineAndOneStateLine)
{
    const Result result = RunScript("# a click on the demo button\n"
                                    "frames 2\n"
                                    "\n"
                                    "click Canvas/Button   # two frames\n"
                                    "dump Canvas/Button\n"
                                    "state\n");
    ASSERT_EQ(result.status, ScriptRunner::EXIT_OK) << result.errors;
    ASSERT_EQ(result.lines.size(), 2u);

    const json dump = result.Line(0);
    EXPECT_EQ(dump["name"], "Button");
    EXPECT_EQ(dump["activeInHierarchy"], true);
    EXPECT_EQ(dump["world"], json({ 0, -200, 0 }));
    EXPECT_EQ(dump["size"], json({ 300, 120 }));
    EXPECT_EQ(dump["components"][0]["type"], "Image");
    EXPECT_EQ(dump["components"][0]["picture"], "Demo/Button");
    EXPECT_EQ(dump["components"][1]["type"], "Button");
    EXPECT_EQ(dump["children"][0]["components"][0]["text"], "Press");

    const json state = result.Line(1);
    // Two frames from "frames 2" and two from the click make 4. At 60 frames a second that is 4/60
    // s of game time, independent of the real clock.
    EXPECT_EQ(state["frame"], 4);
    EXPECT_DOUBLE_EQ(state["time"].get<double>(), 4.0 / 60.0);
    const json& demo = state["components"]["DemoCounter"];
    EXPECT_EQ(demo["count"], 4);
    EXPECT_EQ(demo["clicks"], 1);
    EXPECT_EQ(demo["goButton"], "Canvas/Button");
    EXPECT_EQ(state["components"]["AudioSource"]["playing"], true); // 0.25 s clip, 1 frame ago
    // A braced pair that starts with a string becomes an object member, so this is {"demo_clicks":
    // 1}, whereas the plain numbers given for "world" above make an array.
    EXPECT_EQ(state["store"], json({ { "demo_clicks", 1 } }));
    // The click lands in the frame of the release, frame 4.
    EXPECT_EQ(state["sounds"],
        json::parse(R"([{"clip": "Sounds/demo", "voice": 1, "time": )" + json(4.0 / 60.0).dump() + "}]"));
    EXPECT_EQ(state["urls"], json({ "https://example.org/?click=1" }));
    EXPECT_EQ(state["console"], json({ "##### demo click 1" }));
}

TEST(ScriptRunnerTest, PointerCommandsDriveButtonsAndDrags)
{
    // "down" and "up" pass no frame themselves, so each is followed by "frames 1" for the game to
    // see the pointer held and then released.
    const Result result = RunScript("pointer 0 -200\n"
                                    "down\n"
                                    "frames 1\n"
                                    "up\n"
                                    "frames 1\n"
                                    "tap 0 -200\n"
                                    "tap 0 0\n" // beside the button
                                    "drag -100 400 200 300 6\n"
                                    "wait 0.5\n"
                                    "state\n");
    ASSERT_EQ(result.status, ScriptRunner::EXIT_OK) << result.errors;
    const json state = result.Line(0);
    // In script order: 2 single frames, 2 for each of the two taps, 8 for the drag (its 6 steps
    // and 2 more) and 30 for half a second at 60 frames a second, 44 in all.
    EXPECT_EQ(state["frame"], 2 + 2 + 2 + 8 + 30);
    // One click comes from the down and up pair and one from the first tap. The tap at (0, 0) is
    // 200 units from the button's position, and the button is 120 high, so it adds none.
    EXPECT_EQ(state["components"]["DemoCounter"]["clicks"], 2);
    // Screen pixels, y down: 300 right and 100 down in the world is 300, 100 on the screen.
    EXPECT_EQ(state["components"]["DemoCounter"]["dragged"], json({ 300, 100 }));
}

TEST(ScriptRunnerTest, UntilAdvancesUntilTheInspectedFieldEqualsTheValue)
{
    // The number after the value is the most frames to wait. With 0 the command still succeeds if
    // the field already holds the value, so the frame stays at 9 through the last two "until"
    // lines.
    const Result result
        = RunScript("until DemoCounter.state done\n"
                    "state\n"
                    "until DemoCounter.count 9 100\n"
                    "until DemoCounter.count 9.0 0\n" // already there: no frame, numbers compare as numbers
                    "until Camera.orthographicSize 960\n"
                    "state\n");
    ASSERT_EQ(result.status, ScriptRunner::EXIT_OK) << result.errors;
    EXPECT_EQ(result.Line(0)["frame"], 5);
    EXPECT_EQ(result.Line(1)["frame"], 9);
}

TEST(ScriptRunnerTest, UntilStopsWithStatus3WhenMaxFramesPassFirst)
{
    // The counter needs 5 frames to be done and the limit is 3, so the wait gives up. The "state"
    // after it must not run, hence no output.
    const Result result = RunScript("until DemoCounter.state done 3\nstate\n");
    EXPECT_EQ(result.status, ScriptRunner::EXIT_TIMEOUT);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(result.errors, "line 1: DemoCounter.state is \"counting\", not \"done\", after 3 frames\n");
}

TEST(ScriptRunnerTest, QuitPrintsTheQuitLineAndEndsTheRunWithStatus0)
{
    // "frames 2" brings the run to frame 2 and the quit is reported in frame 3. The "state" that
    // follows prints nothing, so the quit line is the whole output.
    const Result result = RunScript("frames 2\nback 3\nstate\n");
    EXPECT_EQ(result.status, ScriptRunner::EXIT_OK) << result.errors;
    EXPECT_EQ(result.lines, std::vector<std::string> { R"({"quit":true,"frame":3})" });
}

// Holds plain pointers, so the text behind them must live as long as the tests do. String literals
// do, and so does DEEP_UNTIL, being at namespace scope.
struct BadLine {
    const char* script;
    const char* error; // the start of standard error
};

// A value nested deep enough to overflow the stack wherever it would be
// compared or printed.
const std::string DEEP_UNTIL = "until DemoCounter.count " + std::string(100000, '[') + std::string(100000, ']') + " 10";

class ScriptRunnerBadLine : public testing::TestWithParam<BadLine> { };

TEST_P(ScriptRunnerBadLine, StopsTheRunWithItsLineNumberAndStatus2)
{
    const Result result = RunScript(std::string("frames 1\nstate\n") + GetParam().script + "\nstate\n");
    EXPECT_EQ(result.status, ScriptRunner::EXIT_BAD_LINE);
    EXPECT_EQ(result.lines.size(), 1u) << "the lines before the bad one ran, none after";
    // rfind with position 0 can match at the very start alone, which makes this a test for a
    // prefix. An expected text that ends in a newline therefore also pins the end of its line.
    EXPECT_EQ(result.errors.rfind(GetParam().error, 0), 0u) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptRunnerBadLine,
    testing::Values(BadLine { "jump 3", "line 3: unknown command 'jump'" },
        BadLine { "frames", "line 3: usage: frames N" }, BadLine { "frames 1 2", "line 3: usage: frames N" },
        BadLine { "frames ten", "line 3: 'ten' is not a whole number" },
        BadLine { "frames -1", "line 3: '-1' is less than 0" },
        BadLine { "wait soon", "line 3: 'soon' is not a number" },
        BadLine { "tap 1 nan", "line 3: 'nan' is not a number" }, BadLine { "back 0", "line 3: '0' is less than 1" },
        BadLine { "drag 0 0 1", "line 3: usage: drag X1 Y1 X2 Y2 [N]" },
        BadLine { "click Canvas/Nothing", "line 3: no active node at 'Canvas/Nothing'" },
        BadLine { "click Canvas/Hidden", "line 3: no active node at 'Canvas/Hidden'" },
        BadLine { "dump Canvas/Nothing", "line 3: no node at 'Canvas/Nothing'" },
        BadLine { "autoplay on", "line 3: autoplay is not available yet" },
        BadLine { "autoplay maybe", "line 3: 'maybe' is neither on nor off" },
        BadLine { "until DemoCounter 3", "line 3: 'DemoCounter' is not CLASS.FIELD" },
        BadLine { "until DemoCounter.colour 3", "line 3: DemoCounter has no inspected field 'colour'" },
        BadLine { "key", "line 3: usage: key NAME" },
        BadLine { "key ctrl+z",
            "line 3: 'ctrl+z' is not a key (tab, enter, space, left, right, up, down, z, x, after shift+ or not)" },
        BadLine { DEEP_UNTIL.c_str(), "line 3: the value is nested deeper than 256 levels\n" },
        // The script's words are quoted with their control characters
        // escaped, so they cannot colour or clear the terminal.
        BadLine { "frames \x1b[2J\x07", "line 3: '\\x1b[2J\\x07' is not a whole number\n" },
        BadLine { "click Canvas/\xc2\x9b"
                  "31m",
            "line 3: no active node at 'Canvas/\\u009b31m'\n" }));

// A line up to 1 MiB runs; a longer one is refused by its number before
// it is held whole, and nothing after it runs.
TEST(ScriptRunnerTest, ALineLongerThanOneMebibyteIsRefused)
{
    // "# " takes 2 bytes, so the comment is exactly MAX_LINE_BYTES long, its newline not counted.
    // The one "x" added below takes it a single byte over.
    const std::string atLimit = "# " + std::string(ScriptRunner::MAX_LINE_BYTES - 2, 'x');
    const Result fits = RunScript("frames 1\n" + atLimit + "\nstate\n");
    // The message is cut to 200 characters because a failure here could quote a line of a
    // mebibyte.
    EXPECT_EQ(fits.status, ScriptRunner::EXIT_OK) << fits.errors.substr(0, 200);
    EXPECT_EQ(fits.lines.size(), 1u);

    const Result tooLong = RunScript("frames 1\n" + atLimit + "x\nstate\n");
    EXPECT_EQ(tooLong.status, ScriptRunner::EXIT_BAD_LINE);
    EXPECT_TRUE(tooLong.lines.empty());
    EXPECT_EQ(tooLong.errors, "line 2: the line is longer than 1048576 bytes\n");
}

// A script that cannot be read is no empty script: vellix-sim fails as for
// a missing one, with status 2, and so does a stream that fails mid-way.
TEST(ScriptRunnerTest, AScriptThatCannotBeReadFailsWithStatus2)
{
    // The folder serves twice: as the directory wrongly given as a script, and as the place for
    // the file that catches standard error.
    const TempDirectory folder("vellix-sim-script");
    const std::string sim = VELLIX_BIN_DIR "/vellix-sim --script ";
    const std::string quiet = " 2> " + (folder.Path() / "err").string();
    const int directory = std::system((sim + folder.Path().string() + quiet).c_str());
    // system() returns a wait status, not the exit code. A process ended by a signal counts as -1
    // here, which cannot pass for the expected status 2.
    EXPECT_EQ(WIFEXITED(directory) ? WEXITSTATUS(directory) : -1, ScriptRunner::EXIT_BAD_LINE);
    std::ifstream said(folder.Path() / "err");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>()),
        "vellix-sim: cannot read the script '" + folder.Path().string() + "': it is a directory\n");
    // Redirects to the same file and so truncates it, which is why the first message has been read
    // before this call.
    const int missing = std::system((sim + (folder.Path() / "none").string() + quiet).c_str());
    EXPECT_EQ(WIFEXITED(missing) ? WEXITSTATUS(missing) : -1, ScriptRunner::EXIT_BAD_LINE);

    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner({}, out, err);
    std::ifstream unreadable(folder.Path());
    EXPECT_EQ(runner.Run(unreadable), ScriptRunner::EXIT_BAD_LINE);
    EXPECT_EQ(err.str(), "line 1: the script cannot be read\n");
}

// Counts its frames and presses the demo button on the third.
class CountingBot : public Autoplayer {
public:
    int frames = 0;
    void BeforeFrame(engine::HeadlessRun& run) override
    {
        // The pointer is moved, pressed and released before a single frame, and the test below
        // counts on that making one whole click.
        if (++frames == 3) {
            run.PointerTo({ 0.0f, -200.0f });
            run.Down();
            run.Up();
        }
    }
};

TEST(ScriptRunnerTest, AutoplayerDrivesEveryFrameWhileOn)
{
    // The bot is off for the first frame, on for 2 frames and the 2 of the tap, then off for the
    // last 4, so it counts 4. Its third frame falls within the tap, and its press makes the one
    // click, as the tap itself is beside the button.
    CountingBot bot;
    const Result result
        = RunScript("frames 1\nautoplay on\nframes 2\ntap 0 0\nautoplay off\nframes 4\nstate\n", {}, &bot);
    ASSERT_EQ(result.status, ScriptRunner::EXIT_OK) << result.errors;
    EXPECT_EQ(bot.frames, 4);
    EXPECT_EQ(result.Line(0)["components"]["DemoCounter"]["clicks"], 1);
}

TEST(ScriptRunnerTest, SameSeedAndScriptGiveTheSameOutputByteForByte)
{
    // Prints three lines: a state, a dump without a path and a state. Line(2) is thus the final
    // state.
    const std::string script = "frames 3\nstate\ntap 0 -200\ndrag 0 400 50 450 4\nwait 0.3\ndump\nstate\n";
    const Result first = RunScript(script, Seeded(42));
    const Result again = RunScript(script, Seeded(42));
    const Result other = RunScript(script, Seeded(43));
    ASSERT_EQ(first.status, ScriptRunner::EXIT_OK) << first.errors;
    ASSERT_EQ(first.lines.size(), 3u);
    EXPECT_EQ(first.lines, again.lines);
    // Without this check the test would also pass if the seed never reached the game. Seeds 42 and
    // 43 must give different rolls.
    EXPECT_NE(first.Line(2)["components"]["DemoCounter"]["roll"], other.Line(2)["components"]["DemoCounter"]["roll"]);
}

TEST(ScriptRunnerTest, DataDirectoryKeepsTheStoreBetweenRunsAndIsHeldByOneInstance)
{
    // The process id keeps test processes running side by side out of each other's store. Ids get
    // reused, so what an earlier process may have left is removed first.
    const std::filesystem::path directory
        = std::filesystem::temp_directory_path() / ("vellix-sim-store-" + std::to_string(getpid()));
    std::filesystem::remove_all(directory);
    ScriptRunner::Options options;
    options.dataDirectory = directory;

    // The runner is local to RunOn and gone when it returns, so the directory is free again for
    // the second run. That run makes no click, so the 1 it shows was read from disk.
    EXPECT_EQ(RunScript("tap 0 -200\n", options).status, ScriptRunner::EXIT_OK);
    const Result second = RunScript("state\n", options);
    EXPECT_EQ(second.Line(0)["store"], json({ { "demo_clicks", 1 } }));
    EXPECT_TRUE(std::filesystem::exists(directory / "save.json"));

    // While another instance holds the directory the runner does not start.
    {
        // Keeps the directory held until the end of the block. The block closes before the
        // directory is deleted.
        const engine::FileKeyValueStore holder(directory, GameIdentity::Get());
        const Result locked = RunScript("state\n", options);
        EXPECT_EQ(locked.status, ScriptRunner::EXIT_FAILED);
        EXPECT_TRUE(locked.lines.empty());
        EXPECT_NE(locked.errors.find(directory.string()), std::string::npos) << locked.errors;
    }
    std::filesystem::remove_all(directory);
}

TEST(ScriptRunnerTest, OmittedNodesAreLeftOutOfTheScene)
{
    ScriptRunner::Options options;
    options.run.omitNodes = { "ReelbreakInterstitial" };
    const Result result = RunScript("dump ReelbreakInterstitial\n", options);
    EXPECT_EQ(result.status, ScriptRunner::EXIT_BAD_LINE);
    // The same dump without the omission succeeds, which shows that the node is in the scene and
    // that leaving it out caused the failure above.
    EXPECT_EQ(RunScript("dump ReelbreakInterstitial\n").status, ScriptRunner::EXIT_OK);
}

TEST(ScriptRunnerTest, SceneThatCannotBeBuiltFailsWithStatus1)
{
    // The name has no extension, yet the message has to name the file looked for,
    // Scenes/Missing.json.
    ScriptRunner::Options options;
    options.run.firstScene = "Scenes/Missing";
    const Result result = RunScript("state\n", options);
    EXPECT_EQ(result.status, ScriptRunner::EXIT_FAILED);
    EXPECT_NE(result.errors.find("Scenes/Missing.json"), std::string::npos) << result.errors;
}

// A title template without a node the title binds (a damaged install): the
// game stops at the frame that builds the title, saying which file lacks
// what, instead of crashing.
TEST(ScriptRunnerGameTest, AScreenWithoutABoundNodeFailsWithStatus1NamingIt)
{
    // Works on a copy, so the damage never touches the source tree.
    const TempDirectory resources("vellix-sim-damaged");
    for (const char* folder : { "Scenes", "Prefabs", "Trumps", "Languages" })
        std::filesystem::copy(std::filesystem::path(VELLIX_SOURCE_DIR) / "resources" / folder,
            resources.Path() / folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path title = resources.Path() / "Prefabs/TitleManager.json";
    std::string text;
    {
        std::ifstream in(title);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string button = R"("name": "ButtonStart")";
    // Stops here if the template no longer has this node: replace() at npos would throw, and
    // without the renaming there would be nothing to detect.
    ASSERT_NE(text.find(button), std::string::npos);
    text.replace(text.find(button), button.size(), R"("name": "ButtonBegin")");
    // The temporary stream is flushed and closed at the end of this statement, before the run
    // reads the file.
    std::ofstream(title) << text;

    ScriptRunner::Options options;
    options.run.resourceRoot = resources.Path();
    const Result result = RunOn("frames 3\nstate\n", options);
    EXPECT_EQ(result.status, ScriptRunner::EXIT_FAILED);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_NE(result.errors.find("line 1: the game failed: " + title.string()
                  + R"(: node "TitleManager/Scene/Menu": no node at path "ButtonStart")"),
        std::string::npos)
        << result.errors;
}

TEST(ScriptRunnerGameTest, SameSeedAndScriptGiveTheSameMatchByteForByte)
{
    // Waits up to 600 frames for the title, starts a match and plays it for 10 s, or 600 frames,
    // before the tap and 180 more after it.
    const std::string script = "frames 2\n"
                               "until TitleManager.state finish 600\n"
                               "click TitleManager/Scene/Menu/ButtonStart\n"
                               "wait 10\n"
                               "tap 0 -700\n"
                               "wait 3\n"
                               "state\n";
    ScriptRunner::Options options;
    options.run.seed = 5;
    const Result first = RunOn(script, options);
    const Result again = RunOn(script, options);
    ASSERT_EQ(first.status, ScriptRunner::EXIT_OK) << first.errors;
    ASSERT_EQ(first.lines.size(), 1u);
    // Makes sure the match was reached, since two runs stuck on the title would also be equal.
    EXPECT_TRUE(first.Line(0)["components"].contains("GameManager"));
    EXPECT_EQ(first.lines, again.lines);
}

} // namespace
