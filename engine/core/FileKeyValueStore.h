#pragma once

#include "KeyValueStore.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// The store as a JSON file ("save.json", an object of key: integer) in the
// data directory. Each write replaces the file durably (DurableFile: write a
// temporary file, fsync it, rename it over the old one, fsync the directory).
// A file that cannot be parsed is moved aside (never deleted) with a line on
// standard error saying where it went. A write that fails keeps the value in
// memory, says so on standard error, and leaves the existing file as it was.
// One running instance holds the data directory (an advisory lock file).
class FileKeyValueStore : public KeyValueStore {
public:
    // Throws StoreLockedError when another running instance holds the
    // directory, std::runtime_error when the directory or its lock file
    // cannot be created, or when a damaged save file cannot be moved aside
    // (the next save would otherwise overwrite it).
    explicit FileKeyValueStore(std::filesystem::path dataDirectory);
    ~FileKeyValueStore() override;

    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetInts(const std::vector<std::pair<std::string, int32_t>>& batch) override;
    std::map<std::string, int32_t> All() const override { return values; }

    const std::filesystem::path& FilePath() const { return file; }
    // The user's data directory: $XDG_DATA_HOME/vellix (when it is an
    // absolute path), else ~/.local/share/vellix. Throws std::runtime_error
    // when neither XDG_DATA_HOME nor HOME is set.
    static std::filesystem::path DefaultDirectory();

private:
    void LoadFile();
    void WriteFile();

    std::filesystem::path directory;
    std::filesystem::path file;
    std::map<std::string, int32_t> values;
    int lockDescriptor = -1;
};

struct StoreLockedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace engine
