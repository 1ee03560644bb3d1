/*
 * Loads a window's placement from a small JSON file and writes changes back on a background
 * thread. Save compares with the placement last loaded or handed on, puts a new one in a single
 * slot under the mutex and wakes the writer, which takes it out and does the disk work unlocked.
 * The last known placement is touched only by Load and Save, outside the lock, so both belong on
 * one thread. Destruction sets a stop flag and joins the writer.
 */
#include "WindowStateFile.h"

#include "DurableFile.h"
#include "StoredValues.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const FILE_NAME = "window.json";
// Counts the instances in this process; with the process id it makes each temporary name differ.
std::atomic<int> writers = 0;
constexpr const char* KEYS[] = { "x", "y", "width", "height", "fullscreen" };

} // namespace

// Games on other data directories may share the file, so each writer has a
// temporary file of its own beside it.
WindowStateFile::WindowStateFile(fs::path file)
    : file(std::move(file))
    , temporary(this->file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++writers))
{
}

WindowStateFile::~WindowStateFile()
{
    {
        // The flag changes under the mutex so that the writer cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (writer.joinable())
        writer.join();
}

fs::path WindowStateFile::DefaultFile()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset, so "conf" falls through to HOME.
    if (configHome && fs::path(configHome).is_absolute())
        return fs::path(configHome) / "vellix" / FILE_NAME;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    return fs::path(home) / ".config" / "vellix" / FILE_NAME;
}

std::optional<WindowPlacement> WindowStateFile::Load()
{
    std::error_code error;
    // With an error code, a failing check does not throw; it ends like a missing file, without a
    // message.
    if (file.empty() || !fs::exists(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Buffer iterators leave the stream's flags alone at the end of the file, so !in here means
    // that opening failed.
    std::string problem = !in || in.bad() ? "it cannot be read" : "";
    if (problem.empty())
        kept = Parse(text, problem);
    if (!kept)
        std::cerr << "vellix: the window's placement in " << file.string() << " is not usable (" << problem
                  << "); the window opens at its usual size and place\n";
    return kept;
}

void WindowStateFile::Save(const WindowPlacement& placement)
{
    if (file.empty() || kept == placement)
        return;
    kept = placement;
    {
        std::lock_guard lock(mutex);
        pending = placement;
    }
    // The thread starts at the first changed placement, so a run without one has no writer. The
    // slot is already filled, so the new thread finds it even if the notify comes before it waits.
    if (!writer.joinable())
        writer = std::thread([this] { WriteWhatComes(); });
    wake.notify_one();
}

// Runs on the writer's thread until the state is destroyed, writing the
// latest placement each time one is pending.
void WindowStateFile::WriteWhatComes()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return pending || stopping; });
        // Pending work is tested before the stop flag: a placement left at shutdown is written
        // first, and the next pass returns.
        if (!pending)
            return;
        // Copied and cleared under the lock, so a Save during the write refills the slot and the
        // next wait returns at once.
        const WindowPlacement placement = *pending;
        pending.reset();
        lock.unlock();
        Write(placement);
        lock.lock();
    }
}

// A failure is told once: a folder that cannot be written would otherwise
// say so at every move of the window.
void WindowStateFile::Write(const WindowPlacement& placement)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Each step runs only while no earlier one has failed, so the message names the first failure.
    std::string failure = error ? "cannot create " + file.parent_path().string() + ": " + error.message() : "";
    if (failure.empty())
        failure = DurableFile::Replace(file, Text(placement), temporary);
    if (failure.empty())
        failure = DurableFile::SyncDirectory(file.parent_path());
    if (!failure.empty() && !failedBefore)
        std::cerr << "vellix: the window's placement cannot be kept (" << failure << "); it will not be remembered\n";
    failedBefore = failedBefore || !failure.empty();
}

std::string WindowStateFile::Text(const WindowPlacement& placement)
{
    return StoredValues::Text({ { "x", placement.x }, { "y", placement.y }, { "width", placement.width },
        { "height", placement.height }, { "fullscreen", placement.fullscreen ? 1 : 0 } });
}

std::optional<WindowPlacement> WindowStateFile::Parse(const std::string& text, std::string& problem)
{
    std::map<std::string, int32_t> values;
    problem = StoredValues::Parse(text, values);
    if (!problem.empty())
        return std::nullopt;
    // Checked before the lookups below, because operator[] would quietly add a missing key as 0.
    for (const char* key : KEYS)
        if (!values.contains(key)) {
            problem = std::string("it has no \"") + key + "\"";
            return std::nullopt;
        }
    if (values["width"] <= 0 || values["height"] <= 0) {
        problem = "its size is not a size";
        return std::nullopt;
    }
    // Any non-zero "fullscreen" reads as true, and x and y may be negative.
    return WindowPlacement { values["x"], values["y"], values["width"], values["height"], values["fullscreen"] != 0 };
}

} // namespace engine
