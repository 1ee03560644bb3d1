#include "FileKeyValueStore.h"

#include "DurableFile.h"
#include "StoredValues.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const FILE_NAME = "save.json";
const char* const BROKEN_SUFFIX = ".broken-";
const char* const LOCK_NAME = "vellix.lock";

// What went wrong in one step, with the system's reason; call it before
// anything else can change errno.
std::string Failure(const std::string& step, const fs::path& path)
{
    return step + " " + path.string() + ": " + std::strerror(errno);
}

// Reads a save file into `values`; answers why the file is not an object of
// 32-bit integers, or an empty string when it is one.
std::string ReadValues(const fs::path& file, std::map<std::string, int32_t>& values)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Failure("cannot open", file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Failure("cannot read", file);
    return StoredValues::Parse(text, values);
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

FileKeyValueStore::FileKeyValueStore(fs::path dataDirectory)
    : directory(std::move(dataDirectory))
    , file(directory / FILE_NAME)
{
    std::error_code error;
    fs::create_directories(directory, error);
    if (error)
        throw std::runtime_error("cannot create the data directory " + directory.string() + ": " + error.message());

    // flock belongs to the open file description, so the lock is released
    // by the kernel however this process ends, and a second store in the
    // same process conflicts just as a second process does.
    const fs::path lockPath = directory / LOCK_NAME;
    lockDescriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const int createError = errno;
    if (lockDescriptor < 0 && (createError == EACCES || createError == EROFS))
        lockDescriptor = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockDescriptor < 0 && errno == ENOENT) {
        // A directory nobody may write to: no save can land there, so no
        // second game could spoil one either. Play on what it holds.
        std::cerr << "vellix: cannot create the lock file " << lockPath.string() << ": " << std::strerror(createError)
                  << "; the data directory cannot be written, so nothing will be saved\n";
        LoadFile();
        return;
    }
    if (lockDescriptor < 0)
        throw std::runtime_error(Failure("cannot open the lock file", lockPath));
    if (::flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        const std::string failure = Failure("cannot lock", lockPath);
        ::close(lockDescriptor);
        if (held)
            throw StoreLockedError("another Vellix is already running with the data directory " + directory.string());
        throw std::runtime_error(failure);
    }
    try {
        LoadFile();
    } catch (...) {
        ::close(lockDescriptor);
        throw;
    }
}

FileKeyValueStore::~FileKeyValueStore()
{
    if (lockDescriptor >= 0)
        ::close(lockDescriptor);
}

bool FileKeyValueStore::HasKey(std::string_view key) const { return values.contains(std::string(key)); }

int32_t FileKeyValueStore::GetInt(std::string_view key) const { return ValueOrZero(values, key); }

void FileKeyValueStore::SetInt(std::string_view key, int32_t value)
{
    values[std::string(key)] = value;
    WriteFile();
}

void FileKeyValueStore::SetInts(const std::vector<std::pair<std::string, int32_t>>& batch)
{
    Merge(values, batch);
    WriteFile();
}

fs::path FileKeyValueStore::DefaultDirectory()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "vellix";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("cannot find the user's data directory: neither XDG_DATA_HOME nor HOME is set");
    return fs::path(home) / ".local" / "share" / "vellix";
}

// A damaged save file is kept under a new name so that nothing the player
// had is lost; the game goes on with an empty store. If it cannot even be
// moved, starting would overwrite it with the next save, so that stops the
// start instead.
void FileKeyValueStore::LoadFile()
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)))
        return;
    const std::string problem = ReadValues(file, values);
    if (problem.empty())
        return;
    const fs::path broken = BrokenPath(file);
    if (::rename(file.c_str(), broken.c_str()) != 0)
        throw std::runtime_error("the save file " + file.string() + " is damaged (" + problem + ") and "
            + Failure("cannot be moved to", broken));
    std::cerr << "vellix: the save file " << file.string() << " is damaged (" << problem << "); it was moved to "
              << broken.string() << " and the game starts without saved values\n";
}

// A failed save keeps every value in memory (the next save writes them all)
// and never touches the save file that is already there.
void FileKeyValueStore::WriteFile()
{
    const std::string failure = DurableFile::Replace(file, StoredValues::Text(values));
    if (!failure.empty()) {
        std::cerr << "vellix: saving failed (" << failure << "); the previous " << file.string() << " is kept\n";
        return;
    }
    const std::string unsynced = DurableFile::SyncDirectory(directory);
    if (!unsynced.empty())
        std::cerr << "vellix: " << file.string() << " was saved but " << unsynced
                  << "; a power cut may still undo this save\n";
}

} // namespace engine
