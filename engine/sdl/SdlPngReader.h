#pragma once

#include "SdlHandles.h"

#include <SDL.h>

#include <istream>
#include <memory>
#include <optional>

// libpng's own records, declared here so that only our source needs png.h.
struct png_struct_def;
struct png_info_def;

namespace engine {

// A PNG file (a stream from ResourceFiles) read a row at a time with libpng. A full-screen picture shown
// in a small window is averaged down while it is read, so it never lies in
// memory at its stored size (a 1080 × 1920 title would be 8 MB at once, on
// top of everything the table already holds). The header is read on
// opening, so the size is known before anything is decoded.
class SdlPngReader {
public:
    // nullptr: no such file.
    explicit SdlPngReader(std::unique_ptr<std::istream> file);
    ~SdlPngReader();
    SdlPngReader(const SdlPngReader&) = delete;
    SdlPngReader& operator=(const SdlPngReader&) = delete;

    // The stored size; nothing when the file is missing or not a PNG.
    std::optional<SDL_Point> Size() const;
    // The picture decoded straight to width × height (neither larger than
    // stored) as ARGB8888. Each output pixel averages the stored pixels that
    // fall on it, weighted by their alpha, so a transparent pixel's colour
    // never bleeds into an edge. nullptr when the file cannot be read so (an
    // interlaced PNG needs the whole picture at once, and the rows can be
    // read only once).
    SurfacePtr ReadShrunk(int width, int height);

private:
    bool ReadHeader();
    bool ReadRow(unsigned char* row);
    bool RowByRowRgba() const;

    std::unique_ptr<std::istream> file;
    png_struct_def* png = nullptr;
    png_info_def* info = nullptr;
    bool readable = false; // the header was read
    bool rowsTaken = false; // the rows can be read only once
};

} // namespace engine
