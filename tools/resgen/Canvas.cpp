/*
 * Holds pictures as SDL surfaces and composites them in place. A canvas starts transparent or
 * adopts an existing surface; painting, tinting and layering then change its bytes, while scaling
 * and copying give new canvases. Pixels are reached through At, which relies on both constructors
 * leaving the surface in RGBA32. SDL and SDL_image failures are thrown as std::runtime_error.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace resgen {

namespace {

// RGBA32 names a byte order, so the bytes are r, g, b, a on little- and big-endian machines alike,
// as SetPixel writes them.
SDL_Surface* NewSurface(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot create a picture: ") + SDL_GetError());
    }
    SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * height);
    return surface;
}

} // namespace

Canvas::Canvas(int width, int height)
    : surface(NewSurface(width, height))
    , width(width)
    , height(height)
{
}

// Conversion makes a second surface, so the adopted one is freed before the result is checked, and
// is released even when conversion fails.
Canvas::Canvas(SDL_Surface* adopted)
{
    if (adopted == nullptr) {
        throw std::runtime_error(std::string("no picture to adopt: ") + SDL_GetError());
    }
    surface = SDL_ConvertSurfaceFormat(adopted, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(adopted);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot convert a picture: ") + SDL_GetError());
    }
    width = surface->w;
    height = surface->h;
}

// Leaves the source without a surface but with its old size, so afterwards it may only be
// destroyed or assigned to.
Canvas::Canvas(Canvas&& other) noexcept
    : surface(std::exchange(other.surface, nullptr))
    , width(other.width)
    , height(other.height)
{
}

// Swapping hands the old surface to `other`, whose destructor frees it.
Canvas& Canvas::operator=(Canvas&& other) noexcept
{
    std::swap(surface, other.surface);
    std::swap(width, other.width);
    std::swap(height, other.height);
    return *this;
}

Canvas::~Canvas()
{
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
}

// No bounds check: callers keep x and y inside the canvas. Rows are `pitch` bytes apart, which can
// exceed width * 4; with a pitch of 40, pixel (3, 2) starts at byte 92.
std::uint8_t* Canvas::At(int x, int y) const
{
    return static_cast<std::uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + x * 4;
}

void Canvas::SetPixel(int x, int y, Rgba colour)
{
    std::uint8_t* p = At(x, y);
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Canvas::Fill(Rgba colour)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SetPixel(x, y, colour);
        }
    }
}

void Canvas::Draw(const Canvas& source, int x, int y, float opacity)
{
    // Clips to the overlap, so the source may hang over an edge: with x = -5, column 0 here reads
    // the source's column 5.
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    const int right = std::min(width, x + source.width);
    const int bottom = std::min(height, y + source.height);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const std::uint8_t* s = source.At(column - x, row - y);
            std::uint8_t* d = At(column, row);
            const float sa = s[3] / 255.0f * opacity;
            // Skipping here also keeps outA above zero for the division below.
            if (sa <= 0.0f) {
                continue;
            }
            const float da = d[3] / 255.0f;
            const float outA = sa + da * (1.0f - sa);
            for (int c = 0; c < 3; ++c) {
                // Dividing by outA returns to straight alpha: an opaque source at opacity 0.5 over
                // nothing keeps its colour and gets alpha 128.
                const float mixed = (s[c] * sa + d[c] * da * (1.0f - sa)) / outA;
                d[c] = static_cast<std::uint8_t>(std::clamp(std::lround(mixed), 0L, 255L));
            }
            d[3] = static_cast<std::uint8_t>(std::clamp(std::lround(outA * 255.0f), 0L, 255L));
        }
    }
}

void Canvas::DrawCentred(const Canvas& source, int centreX, int y, float opacity)
{
    Draw(source, centreX - source.width / 2, y, opacity);
}

void Canvas::TintVertical(Rgba top, Rgba bottom)
{
    for (int y = 0; y < height; ++y) {
        // Runs from 0 on the first row to 1 on the last; a single row takes `top` and avoids
        // dividing by zero.
        const float t = height > 1 ? static_cast<float>(y) / (height - 1) : 0.0f;
        const float tint[3]
            = { top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t };
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = At(x, y);
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(p[c] * tint[c] / 255.0f);
            }
        }
    }
}

void Canvas::Recolour(Rgba colour)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = At(x, y);
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            // Alpha is scaled by colour.a, and 255 leaves it as it was: 200 with colour.a at 128
            // becomes 100.
            p[3] = static_cast<std::uint8_t>(p[3] * colour.a / 255);
        }
    }
}

Canvas Canvas::Scaled(int newWidth, int newHeight) const
{
    // Box filter over premultiplied colour: thumbnails of the contact sheet
    // shrink by large factors, where a bilinear sample would alias.
    Canvas result(newWidth, newHeight);
    const double stepX = static_cast<double>(width) / newWidth;
    const double stepY = static_cast<double>(height) / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        const int y0 = static_cast<int>(y * stepY);
        // A block holds at least one source pixel, so enlarging repeats pixels. Shrinking 5 rows
        // to 2 gives blocks of rows 0 to 1 and 2 to 4.
        const int y1 = std::max(y0 + 1, std::min(height, static_cast<int>((y + 1) * stepY)));
        for (int x = 0; x < newWidth; ++x) {
            const int x0 = static_cast<int>(x * stepX);
            const int x1 = std::max(x0 + 1, std::min(width, static_cast<int>((x + 1) * stepX)));
            double sum[4] = { 0, 0, 0, 0 };
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p = At(sx, sy);
                    const double a = p[3] / 255.0;
                    sum[0] += p[0] * a;
                    sum[1] += p[1] * a;
                    sum[2] += p[2] * a;
                    sum[3] += a;
                }
            }
            const double count = static_cast<double>((x1 - x0) * (y1 - y0));
            Rgba out { 0, 0, 0, 0 };
            // Colour is weighted by alpha: an opaque red pixel beside a clear one gives full red
            // at alpha 128. A wholly clear block stays zero.
            if (sum[3] > 0.0) {
                out.r = static_cast<std::uint8_t>(std::lround(sum[0] / sum[3]));
                out.g = static_cast<std::uint8_t>(std::lround(sum[1] / sum[3]));
                out.b = static_cast<std::uint8_t>(std::lround(sum[2] / sum[3]));
                out.a = static_cast<std::uint8_t>(std::lround(sum[3] / count * 255.0));
            }
            result.SetPixel(x, y, out);
        }
    }
    return result;
}

Canvas Canvas::Copy() const
{
    Canvas result(width, height);
    for (int y = 0; y < height; ++y) {
        // Goes row by row, so the two pitches need not match.
        SDL_memcpy(result.At(0, y), At(0, y), static_cast<size_t>(width) * 4);
    }
    return result;
}

void Canvas::SavePng(const std::string& file) const
{
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file + ": " + IMG_GetError());
    }
}

} // namespace resgen
