/*
 * Parses SVG text from memory into a surface, wraps it in a Canvas and throws on failure or a size
 * mismatch.
 */
#include "SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace resgen {

Canvas SvgRaster::Render(const std::string& svg, int width, int height)
{
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    // The loader leaves the stream open, so it is closed here, ahead of the check, to cover the
    // failure path too.
    SDL_RWclose(stream);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot rasterise a drawing: ") + IMG_GetError());
    }
    Canvas picture(surface);
    if (picture.Width() != width || picture.Height() != height) {
        throw std::runtime_error("a drawing came out " + std::to_string(picture.Width()) + " x "
            + std::to_string(picture.Height()) + " instead of " + std::to_string(width) + " x "
            + std::to_string(height));
    }
    return picture;
}

} // namespace resgen
