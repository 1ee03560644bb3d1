#include "WindowStateFile.h"

#include "DurableFile.h"
#include "SmallFile.h"
#include "UserDirectories.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/OptionScanner.h"
#include "engine/core/Printable.h"
#include "engine/core/StoredValues.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <map>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const FILE_NAME = "window.json";
const char* const TEMPORARY_INFIX = ".tmp-";
// A placement is some fifty bytes; a file past this is none (a link to
// /dev/zero, a huge sparse file) and is never read whole.
constexpr size_t MAX_FILE_BYTES = 64 << 10;
const char* const MAX_FILE_TEXT = "64 KiB";
std::atomic<int> writers = 0;
constexpr const char* KEYS[] = { "x", "y", "width", "height", "fullscreen" };

// The process that wrote a temporary file named "<file>.tmp-PID-N", or
// nothing when the name is not of that pattern.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    const size_t dash = name.find('-');
    pid_t pid = 0;
    int count = 0;
    if (dash == std::string_view::npos || !OptionScanner::ParseWhole(name.substr(0, dash), pid)
        || !OptionScanner::ParseWhole(name.substr(dash + 1), count) || pid <= 0)
        return std::nullopt;
    return pid;
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

} // namespace

// Games on other data directories may share the file, so each writer has a
// temporary file of its own beside it.
WindowStateFile::WindowStateFile(fs::path file)
    : file(std::move(file))
    , temporary(this->file.string() + TEMPORARY_INFIX + std::to_string(::getpid()) + "-" + std::to_string(++writers))
{
}

WindowStateFile::~WindowStateFile()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (writer.joinable())
        writer.join();
}

fs::path WindowStateFile::DefaultFile(const AppIdentity& identity)
{
    const fs::path configHome = UserDirectories::ConfigHome();
    return configHome.empty() ? fs::path() : configHome / identity.shortName / FILE_NAME;
}

// Read as carefully as the save: whatever has taken the file's place (a
// FIFO, a directory, a link to a device, a huge file) is told of at once,
// and the window opens as usual.
std::optional<WindowPlacement> WindowStateFile::Load()
{
    if (file.empty())
        return std::nullopt;
    RemoveLeftovers();
    const SmallFile::Reading reading = SmallFile::Read(file, MAX_FILE_BYTES);
    std::string problem;
    switch (reading.found) {
    case SmallFile::Found::Missing:
        return std::nullopt;
    case SmallFile::Found::Text:
        kept = Parse(reading.text, problem);
        break;
    case SmallFile::Found::TooLarge:
        problem = std::string("it is larger than ") + MAX_FILE_TEXT;
        break;
    case SmallFile::Found::NoFile:
        problem = "it is " + reading.what + ", not a file";
        break;
    case SmallFile::Found::Unreadable:
        problem = "it cannot be read: " + reading.what;
        break;
    }
    if (!kept)
        std::cerr << Diagnostics::Prefix() << "the window's placement in " << Printable(file.string())
                  << " is not usable (" << problem << "); the window opens at its usual size and place\n";
    return kept;
}

// A run killed while it wrote leaves its temporary file behind, which the
// next run removes. A game on another data directory may be writing its own
// just now, so only the files of writers that are gone are removed; and only
// names of the pattern, only regular files, never what a link leads to, so
// nothing else in the folder is ever touched.
void WindowStateFile::RemoveLeftovers() const
{
    const std::string prefix = file.filename().string() + TEMPORARY_INFIX;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        const std::optional<pid_t> writer = WriterOf(path.filename().string(), prefix);
        std::error_code unknown;
        if (writer && !IsRunning(*writer) && fs::symlink_status(path, unknown).type() == fs::file_type::regular)
            ::unlink(path.c_str());
    }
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
        if (!pending)
            return;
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
    std::string failure
        = error ? "cannot create " + Printable(file.parent_path().string()) + ": " + error.message() : "";
    if (failure.empty())
        failure = DurableFile::Replace(file, Text(placement), temporary);
    if (failure.empty())
        failure = DurableFile::SyncDirectory(file.parent_path());
    if (!failure.empty() && !failedBefore)
        std::cerr << Diagnostics::Prefix() << "the window's placement cannot be kept (" << failure
                  << "); it will not be remembered\n";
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
    for (const char* key : KEYS)
        if (!values.contains(key)) {
            problem = std::string("it has no \"") + key + "\"";
            return std::nullopt;
        }
    if (values["width"] <= 0 || values["height"] <= 0) {
        problem = "its size is not a size";
        return std::nullopt;
    }
    return WindowPlacement { values["x"], values["y"], values["width"], values["height"], values["fullscreen"] != 0 };
}

} // namespace engine
