#pragma once

#include "Session/GameSession.h"
#include "engine/headless/HeadlessRun.h"

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Autoplayer;

// The interpreter of vellix-sim's scripts: runs the game's session on the
// headless backend, every frame the session's, and carries out one command a
// line (frames, wait,
// pointer, down, up, tap, drag, click, back, key, autoplay, until, dump,
// state), printing each dump and state as one JSON line. A class rather than the
// executable's main so that the scenario tests drive exactly what the
// command line drives, on a demo scene of their own when they like.
class ScriptRunner {
public:
    static constexpr int EXIT_OK = 0; // the script ended, or the game quit
    static constexpr int EXIT_FAILED = 1; // the game could not start or failed while running
    static constexpr int EXIT_BAD_LINE = 2; // unknown command, bad argument, no such node
    static constexpr int EXIT_TIMEOUT = 3; // `until` ran out of frames
    static constexpr int DEFAULT_UNTIL_FRAMES = 36000;
    static constexpr int DEFAULT_DRAG_STEPS = 10;
    // A script line longer than this is refused before it is read whole.
    static constexpr size_t MAX_LINE_BYTES = 1 << 20;

    struct Options {
        engine::HeadlessOptions run; // `store` is set by the runner
        std::filesystem::path dataDirectory; // empty: the store lives in memory
        GameSession::Options session; // the start, a self-play run, a test's own components
    };

    // `out` receives the JSON lines, `err` the diagnostics.
    ScriptRunner(Options options, std::ostream& out, std::ostream& err);
    ~ScriptRunner();

    // The bot behind `autoplay on`; without one that command fails the line.
    void SetAutoplayer(Autoplayer* bot) { autoplayer = bot; }

    // Starts the game and runs the whole script; answers the exit status.
    int Run(std::istream& script);

private:
    struct Line;
    enum class Outcome { Continue, Quit, TimedOut };
    using Command = Outcome (ScriptRunner::*)(const Line&);

    int RunLines(std::istream& script);
    Outcome Execute(const Line& line);
    Outcome Advanced(bool running) const { return running ? Outcome::Continue : Outcome::Quit; }
    void PrintJson(const nlohmann::json& value);

    Outcome Frames(const Line& line);
    Outcome Wait(const Line& line);
    Outcome Pointer(const Line& line);
    Outcome Down(const Line& line);
    Outcome Up(const Line& line);
    Outcome Tap(const Line& line);
    Outcome Drag(const Line& line);
    Outcome Click(const Line& line);
    Outcome Back(const Line& line);
    Outcome Key(const Line& line);
    Outcome Autoplay(const Line& line);
    Outcome Until(const Line& line);
    Outcome Dump(const Line& line);
    Outcome State(const Line& line);

    Options options;
    std::ostream& out;
    std::ostream& err;
    Autoplayer* autoplayer = nullptr;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::HeadlessRun> run;
};
