#include "SdlSurfaces.h"

#include "SdlStreamRw.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// The rows as stored (four bytes a pixel and a filter byte a row) and room
// for the chunks around them: a PNG never needs more, even uncompressed.
size_t PngBound(const SDL_Surface& surface)
{
    constexpr size_t CHUNKS = 65536;
    const size_t rows = static_cast<size_t>(surface.h) * (static_cast<size_t>(surface.w) * 4 + 1);
    return rows + rows / 64 + CHUNKS;
}

} // namespace

SurfacePtr SdlSurfaces::Load(std::unique_ptr<std::istream> file)
{
    const RwPtr stream = SdlStreamRw::Wrap(std::move(file));
    if (!stream) {
        SDL_SetError("there is no such file");
        return nullptr;
    }
    SurfacePtr decoded(IMG_Load_RW(stream.get(), 0));
    if (!decoded)
        return nullptr;
    if (decoded->format->format == SDL_PIXELFORMAT_ARGB8888)
        return decoded;
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The PNG is made in memory and written here: SDL's file stream does not
// check what closing the file says, so a full disk (or /dev/full) would pass
// for a picture written.
std::string SdlSurfaces::SavePng(SDL_Surface& surface, const std::filesystem::path& file)
{
    std::vector<uint8_t> bytes(PngBound(surface));
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory)
        return SDL_GetError();
    const bool encoded = IMG_SavePNG_RW(&surface, memory, 0) == 0;
    const Sint64 size = SDL_RWtell(memory);
    SDL_RWclose(memory);
    if (!encoded || size <= 0)
        return IMG_GetError();

    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, static_cast<size_t>(size), out) == static_cast<size_t>(size);
    const int writeError = errno;
    if (std::fclose(out) != 0 || !written)
        return std::strerror(written ? errno : writeError);
    return {};
}

SurfacePtr SdlSurfaces::Scaled(SDL_Surface& source, int width, int height)
{
    if (source.w == width && source.h == height)
        return SurfacePtr(SDL_DuplicateSurface(&source));
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled)
        return nullptr;
    // Linear stretching reads only the nearest two source pixels each way, so
    // a big shrink (a full-screen picture in a small window) first halves in
    // steps: every source pixel still counts.
    SurfacePtr step;
    SDL_Surface* from = &source;
    while (from->w >= width * 2 && from->h >= height * 2) {
        SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, from->w / 2, from->h / 2, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!half || SDL_SoftStretchLinear(from, nullptr, half.get(), nullptr) != 0)
            break;
        step = std::move(half);
        from = step.get();
    }
    if (SDL_SoftStretchLinear(from, nullptr, scaled.get(), nullptr) != 0)
        return nullptr;
    return scaled;
}

uint8_t SdlSurfaces::ToByte(float channel)
{
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

bool SdlSurfaces::IsOpaque(SDL_Surface& surface)
{
    bool opaque = true;
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h && opaque; ++y) {
        const uint32_t* row = Row(surface, y);
        for (int x = 0; x < surface.w && opaque; ++x)
            opaque = (row[x] >> 24) == 0xFF;
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

void SdlSurfaces::Tint(SDL_Surface& surface, Color tint)
{
    auto factor = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.0f, 1.0f) * 256.0f); };
    const uint32_t r = factor(tint.r), g = factor(tint.g), b = factor(tint.b), a = factor(tint.a);
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        uint32_t* row = Row(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            const uint32_t p = row[x];
            row[x] = (((p >> 24) * a >> 8) << 24) | ((((p >> 16) & 0xff) * r >> 8) << 16)
                | ((((p >> 8) & 0xff) * g >> 8) << 8) | ((p & 0xff) * b >> 8);
        }
    }
    SDL_UnlockSurface(&surface);
}

} // namespace engine
