// The real vellix binary on a private Xvfb, played with real X input events
// from xdotool: title, play, the opening card, one card dragged onto a pile,
// the debug finish, the thanks card, the house advert closed, the result
// panel, back to the title, and quit. Each step is seen in screenshots the
// X server takes of the window, read at a few pixels; afterwards the save
// file in the test's own data directory is checked.
#include "e2e/GameDialog.h"
#include "engine/core/Vec3.h"
#include "engine/sdl/XvfbServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How long each step may take, in screenshots: generous, since a loaded CI
// machine draws slowly; a step normally needs a few.
constexpr int MAX_SHOTS_PER_STEP = 300;
constexpr useconds_t SHOT_PAUSE_MICROSECONDS = 50'000;
constexpr int MAX_DRAG_ROUNDS = 4;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

using GameDialog::Output;

// Where the headless runner puts a node, in world points: the last line of
// `script` dumps it, two frames after the game starts.
engine::Vec2 WorldOf(const std::string& script)
{
    const nlohmann::json node
        = nlohmann::json::parse(Output("printf 'frames 2\\n" + script + "\\n' | " VELLIX_BIN_DIR "/vellix-sim"));
    return { node["world"][0], node["world"][1] };
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What the colours on the table mean to a player.
bool IsCloth(Rgb p) { return p.g > p.r + 25 && p.g > p.b; }
bool IsCardFace(Rgb p) { return p.r > 215 && p.g > 215 && p.b > 215; }
bool IsCardBack(Rgb p) { return p.b > p.r + 40; }
bool IsGold(Rgb p) { return p.r > 190 && p.g > 130 && p.b < 170 && p.r > p.b + 60; }
bool IsPaper(Rgb p) { return p.r > 225 && p.g > 215 && p.b > 170 && !IsCloth(p); }
bool IsAdvert(Rgb p) { return p.b > p.r + 25 && p.b > p.g && p.r < 120; }
// The bright blue of the keyboard's marks: the focus ring and the row highlight.
bool IsKeyMark(Rgb p) { return p.b > 200 && p.g > 150 && p.b > p.r + 30; }

// The game's window: started as a child with its own data directory, read
// through screenshots of the X server and driven by xdotool. World points
// (design units, y up) are turned into window pixels through the camera
// the headless runner reports for a screen of the window's size.
class GameWindow {
public:
    GameWindow(const std::string& display, const fs::path& data, const fs::path& logs)
        : display(display)
        , logs(logs)
    {
        pid = ::fork();
        if (pid == 0) {
            ::setenv("DISPLAY", display.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (logs / "config").c_str(), 1); // not the developer's window

            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("SDL_VIDEODRIVER", "x11", 1);
            std::freopen((logs / "out").c_str(), "w", stdout);
            std::freopen((logs / "err").c_str(), "w", stderr);
            ::execl(VELLIX_BIN_DIR "/vellix", "vellix", "--data-dir", data.c_str(), "--lang", "en", "--seed", "5",
                "--debug", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const std::string found
            = Output(X() + "timeout 30 xdotool search --sync --name '^Vellix$' 2>/dev/null | head -n 1");
        window = found.empty() ? 0 : std::stoul(found);
        if (window == 0)
            return;
        std::istringstream geometry(Output(X() + "xdotool getwindowgeometry --shell " + std::to_string(window)));
        for (std::string line; std::getline(geometry, line);) {
            if (line.starts_with("WIDTH="))
                width = std::stoi(line.substr(6));
            if (line.starts_with("HEIGHT="))
                height = std::stoi(line.substr(7));
        }
        const nlohmann::json state = nlohmann::json::parse(
            Output("printf 'frames 2\\nstate\\n' | " VELLIX_BIN_DIR "/vellix-sim --lang en --debug --screen "
                + std::to_string(width) + "x" + std::to_string(height)));
        halfHeight = state["components"]["Camera"]["orthographicSize"];
    }
    ~GameWindow()
    {
        if (pid > 0 && !exited) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    bool IsOpen() const { return window != 0 && width > 0 && height > 0 && halfHeight > 0.0f; }
    unsigned long Window() const { return window; }
    float HalfWidth() const { return halfHeight * static_cast<float>(width) / static_cast<float>(height); }
    float HalfHeight() const { return halfHeight; }

    // import holds the X server grabbed while it reads the window; were it
    // ever to hang (seen once when the window went away under it), the game
    // and xdotool would wait with it, so a shot gets 10 s at most.
    void Shoot()
    {
        const fs::path file = logs / "shot.ppm";
        std::system((X() + "timeout 10 import -window " + std::to_string(window) + " -depth 8 ppm:" + file.string()
            + " 2>/dev/null")
                        .c_str());
        shot = ReadAll(file);
    }
    Rgb At(float x, float y) const
    {
        const auto [px, py] = Pixel(x, y);
        // "P6\n<width> <height>\n255\n" and then the pixels, a byte per channel.
        size_t start = 0;
        for (int newlines = 0; newlines < 3 && start < shot.size(); ++start)
            newlines += shot[start] == '\n';
        const size_t at = start + (static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 3;
        if (at + 2 >= shot.size())
            return {};
        return { static_cast<unsigned char>(shot[at]), static_cast<unsigned char>(shot[at + 1]),
            static_cast<unsigned char>(shot[at + 2]) };
    }
    // Takes screenshots until `seen` holds for one; keeps the last one.
    bool WaitFor(const std::function<bool()>& seen)
    {
        for (int i = 0; i < MAX_SHOTS_PER_STEP; ++i) {
            Shoot();
            if (seen())
                return true;
            ::usleep(SHOT_PAUSE_MICROSECONDS);
        }
        return false;
    }
    // Clicks again and again (a panel may not take taps yet) until `seen`.
    bool ClickUntil(float x, float y, const std::function<bool()>& seen)
    {
        for (int i = 0; i < MAX_SHOTS_PER_STEP / 10; ++i) {
            Click(x, y);
            for (int j = 0; j < 10; ++j) {
                ::usleep(SHOT_PAUSE_MICROSECONDS);
                Shoot();
                if (seen())
                    return true;
            }
        }
        return false;
    }

    void Click(float x, float y) { Xdotool(Move(x, y) + " click 1"); }
    void Drag(float x1, float y1, float x2, float y2)
    {
        Xdotool(Move(x1, y1) + " mousedown 1 sleep 0.05 " + Move((x1 + x2) / 2, (y1 + y2) / 2) + " sleep 0.05 "
            + Move(x2, y2) + " sleep 0.05 mouseup 1 sleep 0.5");
    }
    void Key(const std::string& key) { Xdotool("key --window " + std::to_string(window) + " " + key); }

    bool IsRunning()
    {
        exited = exited || ::waitpid(pid, nullptr, WNOHANG) == pid;
        return !exited;
    }
    // The game's exit status once it has ended by itself, or -1.
    int WaitForExit()
    {
        for (int i = 0; i < MAX_SHOTS_PER_STEP; ++i) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            ::usleep(SHOT_PAUSE_MICROSECONDS);
        }
        return -1;
    }

private:
    std::string X() const { return "DISPLAY=" + display + " "; }
    std::pair<int, int> Pixel(float x, float y) const
    {
        const float pixelsPerUnit = static_cast<float>(height) / (2.0f * halfHeight);
        const int px = static_cast<int>(static_cast<float>(width) / 2.0f + x * pixelsPerUnit);
        const int py = static_cast<int>(static_cast<float>(height) / 2.0f - y * pixelsPerUnit);
        return { std::clamp(px, 0, width - 1), std::clamp(py, 0, height - 1) };
    }
    std::string Move(float x, float y) const
    {
        const auto [px, py] = Pixel(x, y);
        return "mousemove --window " + std::to_string(window) + " " + std::to_string(px) + " " + std::to_string(py);
    }
    void Xdotool(const std::string& commands) { std::system((X() + "xdotool " + commands).c_str()); }

    std::string display;
    fs::path logs;
    pid_t pid = -1;
    bool exited = false;
    unsigned long window = 0;
    int width = 0;
    int height = 0;
    float halfHeight = 0.0f;
    std::string shot;
};

class GameEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool Xvfb import > /dev/null") != 0)
            GTEST_SKIP() << "xdotool, Xvfb or ImageMagick's import is not installed";
        fs::remove_all(root);
        fs::create_directories(root / "data");
        server = std::make_unique<XvfbServer>();
        ASSERT_TRUE(server->IsRunning());
    }
    void TearDown() override
    {
        game.reset();
        server.reset();
        if (!HasFailure())
            fs::remove_all(root);
    }

    // Starts the game and waits for the menu; where its play button is
    // comes from the headless runner's dump.
    void OpenTheTitle()
    {
        game = std::make_unique<GameWindow>(server->Display(), root / "data", root);
        ASSERT_TRUE(game->IsOpen()) << ReadAll(root / "err");
        const engine::Vec2 play = WorldOf("dump TitleManager/Scene/Menu/ButtonStart");
        playX = play.x;
        playY = play.y;
        ASSERT_TRUE(game->WaitFor([&] { return IsGold(game->At(playX, playY)); })) << "no play button on the title";
    }

    const fs::path root = fs::temp_directory_path() / ("vellix-e2e-" + std::to_string(::getpid()));
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<GameWindow> game;
    float playX = 0.0f;
    float playY = 0.0f;
};

// Where things are on the design screen (world points; the menu's play
// button and the result panel's title button come from the headless
// runner's dump): the human's stock and row, the piles, the debug panel's
// button.
constexpr float STOCK_X = 420.0f;
constexpr float ROW_Y = -800.0f;
constexpr float ROW_X[] = { -225.0f, -75.0f, 75.0f, 225.0f };
constexpr float PILE_X[] = { -120.0f, 120.0f };
constexpr float CARD_EDGE = 55.0f; // inside a card's plain margin, right of its centre
constexpr float DEBUG_X = -440.0f;
constexpr float DEBUG_Y = 880.0f;
// The middle of the focus ring's top edge above a button 140 high, and the
// row highlight's pointer above a card.
constexpr float RING_ABOVE_BUTTON = 72.0f;
constexpr float POINTER_ABOVE_CARD = 146.0f;
constexpr useconds_t KEY_PAUSE_MICROSECONDS = 500'000;

TEST_F(GameEndToEnd, ATitleToTitleMatchThroughRealXInput)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheTitle());
    const engine::Vec2 title = WorldOf(
        "click TitleManager/Scene/Menu/ButtonStart\\nframes 2\\ndump GameManager/Scene/UI/GameEnd/ButtonTitle");
    GameWindow& g = *game;

    // The menu, then the deal: the human's stock shows a card back.
    ASSERT_TRUE(g.ClickUntil(playX, playY, [&] { return IsCardBack(g.At(STOCK_X, ROW_Y)); })) << "no match";

    // The opening card: a tap on the stock puts a card on each pile.
    ASSERT_TRUE(g.ClickUntil(STOCK_X, ROW_Y, [&] {
        return IsCardFace(g.At(PILE_X[0] + CARD_EDGE, 0)) && IsCardFace(g.At(PILE_X[1] + CARD_EDGE, 0));
    })) << "no opening cards";

    // One card dragged onto a pile: the card that fits stays there and
    // leaves a gap in the row; one that does not fit slides back.
    bool played = false;
    for (int round = 0; round < MAX_DRAG_ROUNDS && !played; ++round) {
        for (float x : ROW_X) {
            for (float pile : PILE_X) {
                g.Shoot();
                if (played || !IsCardFace(g.At(x + CARD_EDGE, ROW_Y)))
                    continue;
                g.Drag(x, ROW_Y, pile, 0.0f);
                g.Shoot();
                played = IsCloth(g.At(x + CARD_EDGE, ROW_Y));
            }
        }
        // Nothing fitted and play stopped: put out the restart card.
        if (!played)
            g.Click(STOCK_X, ROW_Y);
    }
    ASSERT_TRUE(played) << "no card could be played onto a pile";

    // The debug finish, the finish panel tapped away, the thanks card.
    g.Click(DEBUG_X, DEBUG_Y);
    ASSERT_TRUE(g.ClickUntil(0.0f, 300.0f, [&] { return IsPaper(g.At(0.0f, 0.0f)); })) << "no thanks card";
    // The thanks card tapped away: the house advert covers the screen.
    ASSERT_TRUE(g.ClickUntil(0.0f, 0.0f, [&] { return IsAdvert(g.At(0.0f, 0.0f)); })) << "no advert";
    // Its close button, in the top right corner, unlocks after a countdown;
    // then the result panel.
    const float closeX = g.HalfWidth() - 110.0f;
    const float closeY = g.HalfHeight() - 110.0f;
    ASSERT_TRUE(g.ClickUntil(closeX, closeY, [&] { return IsGold(g.At(title.x, title.y)); })) << "no result";
    // Back to the title, where the back key quits.
    ASSERT_TRUE(g.ClickUntil(title.x, title.y, [&] { return IsGold(g.At(playX, playY)); })) << "no title";
    g.Key("Escape");
    EXPECT_EQ(g.WaitForExit(), 0) << ReadAll(root / "err");

    // One play counted, the thanks card remembered, the first start's
    // options stored; the debug finish counts no result.
    const nlohmann::json saved = nlohmann::json::parse(ReadAll(root / "data/save.json"));
    EXPECT_EQ(saved["record_0"], 1);
    EXPECT_EQ(saved["savedata_thanks_"], 1);
    EXPECT_EQ(saved["savedata_option_"], 1);
    EXPECT_EQ(saved["savedata_option_sound"], 0);
    for (const char* result : { "record_1", "record_2", "record_3" })
        EXPECT_EQ(saved.value(result, 0), 0) << result;
}

// The same game from the keys alone, sent as real X key events: the focus
// ring on the menu, play, the opening card, the highlight along the row and
// a card put on a pile.
TEST_F(GameEndToEnd, KeysAloneFromTheTitleIntoAMatchThroughRealXInput)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheTitle());
    GameWindow& g = *game;

    EXPECT_FALSE(IsKeyMark(g.At(playX, playY + RING_ABOVE_BUTTON))); // no ring before a key
    g.Key("Tab");
    ASSERT_TRUE(g.WaitFor([&] { return IsKeyMark(g.At(playX, playY + RING_ABOVE_BUTTON)); })) << "no focus ring";
    g.Key("Return");
    ASSERT_TRUE(g.WaitFor([&] { return IsCardBack(g.At(STOCK_X, ROW_Y)); })) << "no match";
    g.Key("space");
    ASSERT_TRUE(g.WaitFor([&] {
        return IsCardFace(g.At(PILE_X[0] + CARD_EDGE, 0)) && IsCardFace(g.At(PILE_X[1] + CARD_EDGE, 0));
    })) << "no opening cards";
    g.Key("Right");
    ASSERT_TRUE(g.WaitFor([&] { return IsKeyMark(g.At(ROW_X[1], ROW_Y + POINTER_ABOVE_CARD)); })) << "no highlight";

    // Along the row, each card tried on both piles; when nothing fits, a
    // card drawn and the row walked again from its left end.
    bool played = false;
    for (int round = 0; round < MAX_DRAG_ROUNDS && !played; ++round) {
        for (int slot = 1; slot < 4 && !played; ++slot) {
            for (const char* key : { "z", "x" }) {
                g.Shoot();
                if (played || !IsCardFace(g.At(ROW_X[slot] + CARD_EDGE, ROW_Y)))
                    continue;
                g.Key(key);
                ::usleep(KEY_PAUSE_MICROSECONDS);
                g.Shoot();
                played = IsCloth(g.At(ROW_X[slot] + CARD_EDGE, ROW_Y));
            }
            g.Key("Right");
        }
        if (!played) {
            g.Key("space");
            for (int step = 0; step < 4; ++step)
                g.Key("Left");
            g.Key("Right");
            ::usleep(KEY_PAUSE_MICROSECONDS);
        }
    }
    EXPECT_TRUE(played) << "no card could be put on a pile by keys";
}

// A second game on the same data directory, as when the game is started
// again from the desktop's menu: the game that runs comes to the front
// (here from under another window), the second one says why it stops on
// standard error and in a dialog, and ends once the dialog is closed; the
// first one plays on.
TEST_F(GameEndToEnd, ASecondLaunchBringsTheGameForwardAndSaysSoInADialog)
{
    game = std::make_unique<GameWindow>(server->Display(), root / "data", root);
    ASSERT_TRUE(game->IsOpen()) << ReadAll(root / "err");
    const std::string x = "DISPLAY=" + server->Display() + " ";
    std::system((x + "xmessage -name cover -geometry 1280x1024+0+0 cover > /dev/null 2>&1 &").c_str());
    // Whether the game's window lies above the other one (the list is
    // topmost first).
    auto gameAbove = [&]() -> std::optional<bool> {
        for (const auto& [id, rest] : GameDialog::Windows(server->Display())) {
            if (id == game->Window())
                return true;
            if (rest.starts_with(" \"cover\":"))
                return false;
        }
        return std::nullopt;
    };
    bool covered = false;
    for (int i = 0; i < MAX_SHOTS_PER_STEP && !covered; ++i, ::usleep(SHOT_PAUSE_MICROSECONDS))
        covered = gameAbove() == false;
    ASSERT_TRUE(covered) << "no window over the game";

    const pid_t second = ::fork();
    if (second == 0) {
        ::setenv("DISPLAY", server->Display().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        std::freopen((root / "second-err").c_str(), "w", stderr);
        ::execl(VELLIX_BIN_DIR "/vellix", "vellix", "--lang", "ja", "--data-dir", (root / "data").c_str(),
            static_cast<char*>(nullptr));
        ::_exit(127);
    }
    bool forward = false;
    for (int i = 0; i < MAX_SHOTS_PER_STEP && !forward; ++i, ::usleep(SHOT_PAUSE_MICROSECONDS))
        forward = gameAbove() == true;
    EXPECT_TRUE(forward) << "the game stayed under the other window";
    const GameDialog::Ending ending = GameDialog::Await(second, server->Display());
    EXPECT_EQ(ending.dialogs, 1);
    EXPECT_EQ(ending.status, 1) << "the second game did not end after the dialog";
    EXPECT_EQ(ReadAll(root / "second-err"),
        "vellix: another Vellix is already running with the data directory " + (root / "data").string() + "\n");
    EXPECT_TRUE(game->IsRunning());
}

} // namespace
