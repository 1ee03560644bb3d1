#pragma once

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

// The game's dialogs on a test's own X server. SDL's dialog names itself in
// a way xdotool cannot read, so its window is found in xwininfo's list of
// the screen's windows: "Vellix" like the game's own window, but without
// the game's window class ("0x600002 "Vellix": ()  ...").
namespace GameDialog {

// A bound for a dialog to open and the game to end, in looks 50 ms apart (a minute).
constexpr int MAX_LOOKS = 1200;
constexpr useconds_t LOOK_PAUSE_MICROSECONDS = 50'000;

inline std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            text.append(buffer.data(), got);
        ::pclose(pipe);
    }
    return text;
}

// The screen's windows, the topmost first: each one's id and the rest of
// xwininfo's line about it (its name, class and geometry).
inline std::vector<std::pair<unsigned long, std::string>> Windows(const std::string& display)
{
    std::vector<std::pair<unsigned long, std::string>> windows;
    std::istringstream list(Output("DISPLAY=" + display + " xwininfo -root -children"));
    for (std::string id, rest; list >> id && std::getline(list, rest);)
        if (id.starts_with("0x"))
            windows.emplace_back(std::stoul(id, nullptr, 16), rest);
    return windows;
}

// The game's dialog, or 0.
inline unsigned long Find(const std::string& display)
{
    for (const auto& [window, rest] : Windows(display))
        if (rest.starts_with(" \"Vellix\": ()"))
            return window;
    return 0;
}

// Presses the dialog's button, as a player would with Enter.
inline void Close(const std::string& display, unsigned long dialog)
{
    std::system(("DISPLAY=" + display + " xdotool key --window " + std::to_string(dialog) + " Return").c_str());
}

struct Ending {
    int status = -1; // the exit status, or -1 when it did not end by itself
    int dialogs = 0; // how many dialogs it showed (and were closed)
};

// Waits for a started game to end, closing each dialog it shows on the way.
inline Ending Await(pid_t game, const std::string& display)
{
    Ending ending;
    for (int look = 0; look < MAX_LOOKS; ++look) {
        int status = 0;
        if (::waitpid(game, &status, WNOHANG) == game) {
            ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return ending;
        }
        if (const unsigned long dialog = Find(display)) {
            ++ending.dialogs;
            Close(display, dialog);
            for (int wait = 0; wait < MAX_LOOKS && Find(display) == dialog; ++wait)
                ::usleep(LOOK_PAUSE_MICROSECONDS);
        }
        ::usleep(LOOK_PAUSE_MICROSECONDS);
    }
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    return ending;
}

// Runs a shell command line that starts the game on `display`, until the
// game ends.
inline Ending Run(const std::string& display, const std::string& command)
{
    const pid_t game = ::fork();
    if (game == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return Await(game, display);
}

} // namespace GameDialog
