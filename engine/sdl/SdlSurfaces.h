#pragma once

#include "SdlHandles.h"
#include "engine/core/Color.h"

#include <filesystem>

namespace engine {

// Pixel work done on the CPU before a picture becomes a texture: decoding
// into one pixel layout, smooth scaling to the size a picture is shown at,
// and baking a tint into a copy. The software renderer draws such copies
// without per-draw colour modulation, which is what makes it fast enough.
class SdlSurfaces {
public:
    // The file decoded as ARGB8888; nullptr when it is missing or broken.
    static SurfacePtr Load(const std::filesystem::path& file);
    // A smoothly scaled ARGB8888 copy of `source` (ARGB8888) at width × height.
    static SurfacePtr Scaled(SDL_Surface& source, int width, int height);
    // Multiplies every pixel's colour and alpha by `tint`.
    static void Tint(SDL_Surface& surface, Color tint);
    static bool IsWhite(Color tint) { return tint.r >= 1.0f && tint.g >= 1.0f && tint.b >= 1.0f && tint.a >= 1.0f; }
};

} // namespace engine
