#pragma once

#include "SdlHandles.h"
#include "engine/core/Color.h"
#include "engine/core/FrameCache.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class ResourceFiles;
class SdlPngReader;

// How a renderer tints pictures. With a GPU (or Mesa) behind it, colour
// modulation is free at draw time; the software renderer's modulation is the
// slow part of its blits, so there each tint is baked into a cached copy.
enum class TintMode { ColorMod, BakedCopies };

// The pictures of the resource tree as textures, each file read once and
// decoded when it is first drawn, not when the game asks for it. A picture is
// kept at the size it is shown in the window (a 1080 × 1920 title background
// in a 540 × 960 window keeps a quarter of its pixels) and decoded again,
// larger, only if it is later shown much bigger. In BakedCopies mode each
// drawn size and tint has its own exact-size copy, so the software renderer
// copies pixels one to one, and an opaque copy (the table cloth, a title
// background) is copied without blending at all.
class SdlPictureCache {
public:
    // `files` outlives the cache.
    SdlPictureCache(SDL_Renderer* renderer, const ResourceFiles& files, TintMode mode);

    struct Drawable {
        SDL_Texture* texture = nullptr; // nullptr: nothing to draw (missing picture)
        bool needsColorMod = false; // the caller applies the tint at draw time
    };
    // What to draw for picture `path` ("Trumps/s01") filling width × height
    // output pixels, tinted by `tint`. `frame` counts drawn frames.
    Drawable Get(const std::string& path, int width, int height, Color tint, uint64_t frame);
    // Forgets tinted copies that no recent frame drew.
    void EndFrame(uint64_t frame) { variants.Evict(frame); }

    size_t VariantCount() const { return variants.Size(); }

private:
    struct Source {
        bool missing = false;
        bool opaque = false; // no pixel lets the background through
        int nativeWidth = 0;
        int nativeHeight = 0;
        float keptScale = 0.0f; // stored size / native size
        SurfacePtr pixels; // BakedCopies: the decoded picture at keptScale
        TexturePtr texture; // ColorMod: the same as a texture
    };
    using VariantKey = std::tuple<std::string, int, int, std::array<uint8_t, 4>>;

    Source& SourceFor(const std::string& path, int width, int height);
    void Decode(const std::string& path, Source& source, int width, int height);
    // The file decoded at the size it is shown, never above its stored size;
    // also notes the stored size in `source`, and marks it missing when the
    // picture is larger than the game takes.
    SurfacePtr LoadAtShownSize(SdlPngReader& png, const std::string& file, int width, int height, Source& source);
    SDL_Texture* Variant(const std::string& path, Source& source, int width, int height, Color tint, uint64_t frame);

    SDL_Renderer* renderer;
    const ResourceFiles& files;
    TintMode mode;
    std::map<std::string, Source, std::less<>> sources;
    FrameCache<VariantKey, TexturePtr> variants;
};

} // namespace engine
