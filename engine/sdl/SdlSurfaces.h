#pragma once

#include "SdlHandles.h"
#include "engine/core/Color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

namespace engine {

// Pixel work done on the CPU before a picture becomes a texture: decoding
// into one pixel layout, smooth scaling to the size a picture is shown at,
// and baking a tint into a copy. The software renderer draws such copies
// without per-draw colour modulation, which is what makes it fast enough.
class SdlSurfaces {
public:
    // The file decoded as ARGB8888, whatever kind of picture it holds;
    // nullptr when it is missing (no stream) or broken.
    static SurfacePtr Load(std::unique_ptr<std::istream> file);
    // Writes the surface as a PNG file; answers why it could not, or an
    // empty text once every byte is on its way to the disk.
    static std::string SavePng(SDL_Surface& surface, const std::filesystem::path& file);
    // A smoothly scaled ARGB8888 copy of `source` (ARGB8888) at width × height.
    static SurfacePtr Scaled(SDL_Surface& source, int width, int height);
    // Multiplies every pixel's colour and alpha by `tint`.
    static void Tint(SDL_Surface& surface, Color tint);
    // A colour channel 0 ... 1 as a byte, and a whole colour as four (the
    // keys of cached tinted copies and labels).
    static uint8_t ToByte(float channel);
    static std::array<uint8_t, 4> ToBytes(Color color)
    {
        return { ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a) };
    }
    // Row y of a 32-bit surface. The offset is counted in size_t: y × pitch
    // passes the int range long before a surface reaches SDL's size limit.
    static uint32_t* Row(SDL_Surface& surface, int y)
    {
        return reinterpret_cast<uint32_t*>(
            static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch));
    }
    // True when every pixel of an ARGB8888 surface has full alpha.
    static bool IsOpaque(SDL_Surface& surface);
    static bool IsWhite(Color tint) { return tint.r >= 1.0f && tint.g >= 1.0f && tint.b >= 1.0f && tint.a >= 1.0f; }
};

} // namespace engine
