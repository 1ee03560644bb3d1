/*
 * Turns a picture's path, size and tint into a texture to draw, in two layers. Get first finds the
 * decoded source for the path, which stays in memory from then on; a path marked missing is not
 * tried again. Under ColorMod that source is itself the texture and the caller tints it. Under
 * BakedCopies a second layer scales and tints the source's pixels into a texture for each path,
 * size and tint, and only this layer uses the frame number.
 */
#include "SdlPictureCache.h"

#include "SdlPngReader.h"
#include "SdlSurfaces.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/PictureLimit.h"
#include "engine/core/Printable.h"
#include "engine/core/ResourceFiles.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// A picture shown a little larger than the copy we kept (a pulsing button)
// reuses it; only a clearly larger showing decodes the file again.
constexpr float REDECODE_GROWTH = 1.25f;

// The size a picture stored at `stored` is kept at when shown filling
// width × height: never above its stored size.
SDL_Point ShownSize(SDL_Point stored, int width, int height)
{
    // The larger ratio wins, so the kept copy covers both sides: 100 × 100 shown at 50 × 80 gives
    // 0.8 and is kept at 80 × 80.
    const float scale = std::min(1.0f, std::max(float(width) / stored.x, float(height) / stored.y));
    return { std::max(1, int(std::lround(stored.x * scale))), std::max(1, int(std::lround(stored.y * scale))) };
}

} // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, const ResourceFiles& files, TintMode mode)
    : renderer(renderer)
    , files(files)
    , mode(mode)
{
}

SdlPictureCache::Drawable SdlPictureCache::Get(
    const std::string& path, int width, int height, Color tint, uint64_t frame)
{
    Source& source = SourceFor(path, width, height);
    if (source.missing)
        return {};
    if (mode == TintMode::ColorMod)
        return { source.texture.get(), true };
    return { Variant(path, source, width, height, tint, frame), false };
}

SdlPictureCache::Source& SdlPictureCache::SourceFor(const std::string& path, int width, int height)
{
    auto found = sources.find(path);
    if (found == sources.end()) {
        // The entry goes in before decoding, so a failure is remembered too and reported once, not
        // every frame.
        Source& fresh = sources[path];
        Decode(path, fresh, width, height);
        return fresh;
    }
    Source& source = found->second;
    // At scale 1 the file has no more detail to give, however large the showing.
    if (source.missing || source.keptScale >= 1.0f)
        return source;
    const float wanted = std::max(float(width) / source.nativeWidth, float(height) / source.nativeHeight);
    // A copy kept at 0.5 serves showings up to 0.625 of the stored size. Under ColorMod, decoding
    // again replaces the texture, so pointers handed out earlier for this path end here.
    if (wanted > source.keptScale * REDECODE_GROWTH)
        Decode(path, source, width, height);
    return source;
}

void SdlPictureCache::Decode(const std::string& path, Source& source, int width, int height)
{
    const std::string file = path + ".png";
    SdlPngReader png(files.Open(file));
    // The header alone gives the size, so an oversized picture is turned away before its pixels
    // are decoded.
    if (const std::optional<SDL_Point> stored = png.Size();
        stored && !PictureLimit::Admits(files.Where(file), stored->x, stored->y)) {
        source.missing = true;
        return;
    }
    SurfacePtr kept = LoadAtShownSize(png, file, width, height, source);
    // An empty result has two causes: too large, already marked by LoadAtShownSize, or unreadable,
    // reported below.
    if (source.missing)
        return;
    if (!kept) {
        std::fprintf(stderr, "%spicture %s cannot be read (%s); it is not drawn\n", Diagnostics::Prefix().c_str(),
            Printable(files.Where(file)).c_str(), IMG_GetError());
        source.missing = true;
        return;
    }
    source.keptScale = float(kept->w) / source.nativeWidth;
    if (mode == TintMode::ColorMod) {
        source.texture.reset(SDL_CreateTextureFromSurface(renderer, kept.get()));
        SDL_SetTextureBlendMode(source.texture.get(), SDL_BLENDMODE_BLEND);
        source.missing = !source.texture;
    } else {
        source.opaque = SdlSurfaces::IsOpaque(*kept);
        source.pixels = std::move(kept);
    }
}

SurfacePtr SdlPictureCache::LoadAtShownSize(
    SdlPngReader& png, const std::string& file, int width, int height, Source& source)
{
    if (const std::optional<SDL_Point> stored = png.Size()) {
        source.nativeWidth = stored->x;
        source.nativeHeight = stored->y;
        const SDL_Point shown = ShownSize(*stored, width, height);
        if (shown.x < stored->x || shown.y < stored->y)
            if (SurfacePtr shrunk = png.ReadShrunk(shown.x, shown.y))
                return shrunk;
    }
    // What libpng could not read row by row (an interlaced PNG, another
    // format under the name) is decoded whole, and its size judged after.
    SurfacePtr full = SdlSurfaces::Load(files.Open(file));
    if (!full)
        return nullptr;
    // Decode could not judge this size beforehand if the header was unreadable.
    if (!PictureLimit::Admits(files.Where(file), full->w, full->h)) {
        source.missing = true;
        return nullptr;
    }
    source.nativeWidth = full->w;
    source.nativeHeight = full->h;
    const SDL_Point shown = ShownSize({ full->w, full->h }, width, height);
    if (shown.x < full->w || shown.y < full->h)
        if (SurfacePtr scaled = SdlSurfaces::Scaled(*full, shown.x, shown.y))
            return scaled;
    return full;
}

SDL_Texture* SdlPictureCache::Variant(
    const std::string& path, Source& source, int width, int height, Color tint, uint64_t frame)
{
    // The tint is keyed as bytes, so colours that come out as the same four bytes share one copy.
    VariantKey key { path, width, height, SdlSurfaces::ToBytes(tint) };
    if (TexturePtr* cached = variants.Find(key, frame))
        return cached->get();
    SurfacePtr copy = SdlSurfaces::Scaled(*source.pixels, width, height);
    if (!copy)
        return nullptr;
    if (!SdlSurfaces::IsWhite(tint))
        SdlSurfaces::Tint(*copy, tint);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, copy.get()));
    // Blending can be skipped only if neither the picture nor the tint lets the background
    // through.
    const bool opaque = source.opaque && tint.a >= 1.0f;
    SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The cache owns the texture; the caller only borrows it.
    return variants.Insert(std::move(key), std::move(texture), frame).get();
}

} // namespace engine
