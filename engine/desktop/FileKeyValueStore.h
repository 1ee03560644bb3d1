#pragma once

#include "engine/core/AppIdentity.h"
#include "engine/core/MapKeyValueStore.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// The store as a JSON file ("save.json", an object of key: integer) in the
// data directory. Each write replaces the file durably (DurableFile: write a
// new temporary file, fsync it, rename it over the old one, fsync the
// directory). When save.json is a link, the file it leads to is the one read
// and replaced, so the link stays. A file that cannot be parsed, or is far
// larger than any save, is moved aside (never deleted) with a line on
// standard error saying where it went. A write that fails keeps the value in
// memory, says so on standard error, and leaves the existing file as it was;
// the next write, or the end of the store, writes every value again.
// One running instance holds the data directory (an advisory lock file,
// "<short name>.lock").
class FileKeyValueStore : public MapKeyValueStore {
public:
    // Throws StoreLockedError when another running instance holds the
    // directory, std::runtime_error when the directory or its lock file
    // cannot be created, when the lock file is a link, when save.json cannot
    // be read or is no regular file (a directory, a FIFO, a device: it is
    // left as it is), or when a damaged save file cannot be moved aside (the
    // next save would otherwise overwrite it).
    FileKeyValueStore(std::filesystem::path dataDirectory, const AppIdentity& identity);
    // Tries once more to keep values that a failed save left in memory.
    ~FileKeyValueStore() override;

    const std::filesystem::path& FilePath() const { return file; }
    // The user's data directory: $XDG_DATA_HOME/<short name> (when it is an
    // absolute path), else ~/.local/share/<short name> (UserDirectories).
    // Throws std::runtime_error when there is no home to be found.
    static std::filesystem::path DefaultDirectory(const AppIdentity& identity);

private:
    void TakeLock();
    void LoadFile();
    void MoveAside(const std::string& problem);
    // Writes the file durably; a failure keeps the values in memory.
    bool Persist() override;
    // The message of a save file that the game will not start on.
    std::string Unusable(const std::string& what, const std::string& remedy) const;
    // The save file as the player knows it, and where its link leads.
    std::string Named() const;

    std::string applicationName; // who holds the directory, as the player knows it
    std::filesystem::path directory;
    std::filesystem::path lockPath;
    std::filesystem::path file;
    std::filesystem::path target; // `file`, or the file its links lead to
    int lockDescriptor = -1;
};

struct StoreLockedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace engine
