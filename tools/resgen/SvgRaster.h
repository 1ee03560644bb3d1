#pragma once

#include "Canvas.h"

#include <string>

namespace resgen {

// Turns SVG text into a picture through SDL_image's nanosvg. The document's
// aspect ratio must match the requested size (SDL_image keeps it), which
// Render checks so that a wrong viewBox fails loudly instead of shrinking.
class SvgRaster {
public:
    static Canvas Render(const std::string& svg, int width, int height);
};

} // namespace resgen
