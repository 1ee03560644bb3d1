#pragma once

#include "engine/core/AppIdentity.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// Where and how the window was left: its place and size while windowed (in
// the desktop's coordinates; the place is the top left of the window
// manager's frame around it, the size that of its inside), and whether it
// was full screen.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// A desktop window's placement kept between runs, apart from the game's
// saves, in $XDG_CONFIG_HOME/<short name>/window.json (else
// ~/.config/<short name>/window.json), as the same kind of JSON object of
// whole numbers as the save file. Each
// change is written durably (DurableFile) by a thread of its own, so a slow
// disk never holds up a frame; a burst of changes (a window dragged across
// the screen) lands as its latest, and the last one is written before the
// game ends. It is read as the save is (SmallFile): a file that cannot be
// read, or is no file, is ignored with one line on standard error, and the
// next change replaces it.
class WindowStateFile {
public:
    // An empty path remembers nothing.
    explicit WindowStateFile(std::filesystem::path file);
    // Writes what is still pending first.
    ~WindowStateFile();
    WindowStateFile(const WindowStateFile&) = delete;
    WindowStateFile& operator=(const WindowStateFile&) = delete;

    // The placement the window was left in, or nothing (no file, or a
    // damaged one). Removes the temporary files of runs that were killed
    // while they wrote it.
    std::optional<WindowPlacement> Load();
    // Hands the placement to the writer unless it is the one already kept.
    void Save(const WindowPlacement& placement);

    // The usual file (UserDirectories); empty when there is no home to be
    // found.
    static std::filesystem::path DefaultFile(const AppIdentity& identity);
    // The file's text for a placement, and back: nothing when the text is
    // not a placement, with why in `problem`.
    static std::string Text(const WindowPlacement& placement);
    static std::optional<WindowPlacement> Parse(const std::string& text, std::string& problem);

private:
    void RemoveLeftovers() const;
    void WriteWhatComes();
    void Write(const WindowPlacement& placement);

    std::filesystem::path file;
    std::filesystem::path temporary;
    std::optional<WindowPlacement> kept; // as loaded or last handed on
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<WindowPlacement> pending;
    bool stopping = false;
    bool failedBefore = false; // only the writer touches it
    std::thread writer;
};

} // namespace engine
