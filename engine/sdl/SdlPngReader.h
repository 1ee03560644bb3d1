#pragma once

#include "SdlHandles.h"

#include <SDL.h>

#include <filesystem>
#include <optional>

namespace engine {

// PNG files read a row at a time with libpng. A full-screen picture shown in
// a small window is averaged down while it is read, so it never lies in
// memory at its stored size (a 1080 × 1920 title would be 8 MB at once, on
// top of everything the table already holds).
class SdlPngReader {
public:
    // The stored size, from the header alone; nothing when the file is
    // missing or not a PNG.
    static std::optional<SDL_Point> Size(const std::filesystem::path& file);
    // The picture decoded straight to width × height (neither larger than
    // stored) as ARGB8888. Each output pixel averages the stored pixels that
    // fall on it, weighted by their alpha, so a transparent pixel's colour
    // never bleeds into an edge. nullptr when the file cannot be read so (an
    // interlaced PNG needs the whole picture at once).
    static SurfacePtr LoadShrunk(const std::filesystem::path& file, int width, int height);
};

} // namespace engine
