#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Replaces a file so that a crash or a power cut leaves either the old file
// or the new one, never a torn one: the text goes to a temporary file beside
// it, which is flushed to the disk and renamed over the old one; flushing
// the directory afterwards makes the rename itself durable.
class DurableFile {
public:
    // `temporary` is a name beside `file` that only this writer uses. Answers
    // the step that failed with the system's reason, or an empty string. A
    // failed replacement removes its temporary file and leaves the old file
    // as it was.
    static std::string Replace(
        const std::filesystem::path& file, const std::string& text, const std::filesystem::path& temporary);
    // Flushes the directory's entries after a Replace; answers as Replace.
    static std::string SyncDirectory(const std::filesystem::path& directory);
};

} // namespace engine
