#include "FileKeyValueStore.h"

#include "DurableFile.h"
#include "SmallFile.h"
#include "UserDirectories.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Printable.h"
#include "engine/core/StoredValues.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const FILE_NAME = "save.json";
const char* const TEMPORARY_SUFFIX = ".tmp";
const char* const BROKEN_SUFFIX = ".broken-";
const char* const LOCK_SUFFIX = ".lock";
// A save of this game is well under a kilobyte; a file past this is no save
// of ours (a sparse file, a disk image under the name), and is never read
// whole into memory.
constexpr size_t MAX_SAVE_BYTES = 4 << 20;
const char* const MAX_SAVE_TEXT = "4 MiB";
// As many links as the system itself follows before it gives up.
constexpr int MAX_LINK_HOPS = 40;

// What went wrong in one step, with the system's reason; call it before
// anything else can change errno.
std::string Failure(const std::string& step, const fs::path& path)
{
    return step + " " + Printable(path.string()) + ": " + std::strerror(errno);
}

// The file that the save is: save.json itself or, when save.json is a link
// (a player who keeps the save in a synced folder), the file the link leads
// to, so that saving replaces that file and keeps the link. A link that
// leads nowhere leads to the file the first save will make; a loop of links
// is left for opening it to report.
fs::path FollowLinks(fs::path file)
{
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error)))
            return file;
        const fs::path next = fs::read_symlink(file, error);
        if (error)
            return file;
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return file;
}

std::string LocalTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside the damaged file that no earlier damaged file has taken, so
// two damaged files in the same second both survive.
fs::path BrokenPath(const fs::path& file)
{
    const std::string base = file.string() + BROKEN_SUFFIX + LocalTimestamp();
    fs::path candidate = base;
    std::error_code ignored;
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

} // namespace

FileKeyValueStore::FileKeyValueStore(fs::path dataDirectory, const AppIdentity& identity)
    : applicationName(identity.name)
    , directory(std::move(dataDirectory))
    , lockPath(directory / (identity.shortName + LOCK_SUFFIX))
    , file(directory / FILE_NAME)
    , target(FollowLinks(file))
{
    std::error_code error;
    fs::create_directories(directory, error);
    if (error)
        throw std::runtime_error(
            "cannot create the data directory " + Printable(directory.string()) + ": " + error.message());
    TakeLock();
    try {
        LoadFile();
    } catch (...) {
        if (lockDescriptor >= 0)
            ::close(lockDescriptor);
        throw;
    }
}

FileKeyValueStore::~FileKeyValueStore()
{
    // What a failed save kept in memory (a full disk) gets one more try as
    // the game ends, so it is lost only if there is still no room.
    if (!IsSaved())
        Persist();
    if (lockDescriptor >= 0)
        ::close(lockDescriptor);
}

// flock belongs to the open file description, so the lock is released by
// the kernel however this process ends, and a second store in the same
// process conflicts just as a second process does. The lock file is opened
// without following a link: a link there, even one that leads nowhere, would
// have the lock taken on (or a file made in) some other place, and a second
// game on this directory would then not be refused.
void FileKeyValueStore::TakeLock()
{
    lockDescriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    const int createError = errno;
    const bool unwritable = lockDescriptor < 0 && (createError == EACCES || createError == EROFS);
    if (unwritable)
        lockDescriptor = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (lockDescriptor < 0) {
        const std::string failure = Failure("cannot open the lock file", lockPath);
        const int openError = errno;
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(lockPath, ignored)))
            throw std::runtime_error("the lock file " + Printable(lockPath.string())
                + " is a link, and the game keeps one game at a time on its data directory only with a file of its "
                  "own there: remove the link, then start the game again");
        if (!unwritable || openError != ENOENT)
            throw std::runtime_error(failure);
        // A directory nobody may write to: no save can land there, so no
        // second game could spoil one either. Play on what it holds.
        std::cerr << Diagnostics::Prefix() << "cannot create the lock file " << Printable(lockPath.string()) << ": "
                  << std::strerror(createError) << "; the data directory cannot be written, so nothing will be saved\n";
        return;
    }
    if (::flock(lockDescriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const bool held = errno == EWOULDBLOCK;
    const std::string failure = Failure("cannot lock", lockPath);
    ::close(lockDescriptor);
    if (held)
        throw StoreLockedError("another " + applicationName + " is already running with the data directory "
            + Printable(directory.string()));
    throw std::runtime_error(failure);
}

fs::path FileKeyValueStore::DefaultDirectory(const AppIdentity& identity)
{
    const fs::path dataHome = UserDirectories::DataHome();
    if (dataHome.empty())
        throw std::runtime_error("cannot find the user's data directory: neither XDG_DATA_HOME nor HOME is set, and "
                                 "the user has no home in the password database");
    return dataHome / identity.shortName;
}

// A damaged save file is kept under a new name so that nothing the player
// had is lost; the game goes on with an empty store. A file that is there
// but cannot be read (its permissions, a failing disk) or is no file at all
// (a directory, a FIFO, a device) is not damaged: the start stops, naming
// it, and leaves it as it is, so that no result is played without being
// saved and no statistics start over on zero beside the player's own.
void FileKeyValueStore::LoadFile()
{
    const SmallFile::Reading reading = SmallFile::Read(target, MAX_SAVE_BYTES);
    switch (reading.found) {
    case SmallFile::Found::Missing:
        return;
    case SmallFile::Found::Unreadable:
        throw std::runtime_error(Unusable("cannot be read (" + reading.what + ")", "make it readable"));
    case SmallFile::Found::NoFile:
        throw std::runtime_error(Unusable("is " + reading.what + ", not a file", "move it away"));
    case SmallFile::Found::TooLarge:
        MoveAside(std::string("it is larger than ") + MAX_SAVE_TEXT);
        return;
    case SmallFile::Found::Text:
        if (const std::string problem = StoredValues::Parse(reading.text, values); !problem.empty())
            MoveAside(problem);
        return;
    }
}

// If the damaged file cannot even be moved, starting would overwrite it
// with the next save, so that stops the start instead.
void FileKeyValueStore::MoveAside(const std::string& problem)
{
    const fs::path broken = BrokenPath(target);
    if (::rename(target.c_str(), broken.c_str()) != 0)
        throw std::runtime_error(
            "the save file " + Named() + " is damaged (" + problem + ") and " + Failure("cannot be moved to", broken));
    std::cerr << Diagnostics::Prefix() << "the save file " << Named() << " is damaged (" << problem
              << "); it was moved to " << Printable(broken.string()) << " and the game starts without saved values\n";
}

std::string FileKeyValueStore::Unusable(const std::string& what, const std::string& remedy) const
{
    return "the save file " + Named() + " " + what + "; it is left as it is and nothing is lost: " + remedy
        + ", then start the game again";
}

std::string FileKeyValueStore::Named() const
{
    const std::string named = Printable(file.string());
    return target == file ? named : named + " (a link to " + Printable(target.string()) + ")";
}

// A failed save keeps every value in memory (the next save writes them all)
// and never touches the save file that is already there.
// A save through a link is written beside the file the link leads to, the
// only place its replacement can be renamed over it in one step.
bool FileKeyValueStore::Persist()
{
    // One game holds the directory, so one temporary name serves.
    const std::string failure
        = DurableFile::Replace(target, StoredValues::Text(values), target.string() + TEMPORARY_SUFFIX);
    if (!failure.empty()) {
        std::cerr << Diagnostics::Prefix() << "saving failed (" << failure << "); the previous " << Named()
                  << " is kept\n";
        return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string unsynced = DurableFile::SyncDirectory(folder);
    if (!unsynced.empty())
        std::cerr << Diagnostics::Prefix() << Named() << " was saved but " << unsynced
                  << "; a power cut may still undo this save\n";
    return true;
}

} // namespace engine
