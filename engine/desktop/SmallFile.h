#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads one of the small files the game keeps for itself (the save, the
// window's placement), whatever may have taken its place: it is opened
// without waiting, so a FIFO there cannot hold up the start; only a regular
// file is read (a link to one is followed); and no more than a byte past
// its limit is ever read, so a link to /dev/zero or a huge sparse file
// costs nothing.
class SmallFile {
public:
    enum class Found {
        Text, // `text` holds the whole file
        Missing, // nothing has the name
        TooLarge, // more than the limit
        NoFile, // a directory, a FIFO, a device...: `what` says which
        Unreadable, // `what` is the system's reason (permissions, a disk error)
    };
    struct Reading {
        Found found = Found::Missing;
        std::string text;
        std::string what;
    };

    static Reading Read(const std::filesystem::path& file, size_t limit);
};

} // namespace engine
