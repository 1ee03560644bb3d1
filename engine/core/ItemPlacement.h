#pragma once

#include "DrawList.h"

namespace engine {

// Where one item of a frame lands, worked out alike by every drawing
// backend so that the desktop and the browser put each card on the same
// pixels: world points (y up, centred on the camera) become screen pixels (y
// down, origin top left), and the rectangle is then placed on whole output
// pixels at `scale` output pixels per screen pixel.
struct ItemPlacement {
    // No text is drawn larger, however its node is scaled: each letter is
    // drawn whole at its size first, and a size past a tall screen's height
    // would ask for gigabytes.
    static constexpr float MAX_FONT_PIXELS = 2048.0f;

    Vec2 center; // screen pixels
    int left = 0; // output pixels, relative to the picture's top left corner
    int top = 0;
    int width = 0;
    int height = 0;
    int fontPixels = 0; // labels: the text's size in output pixels

    static ItemPlacement Place(
        const DrawItem& item, const DrawList& frame, int screenWidth, int screenHeight, float scaleX, float scaleY);
    // Screen pixels per world unit of the frame's camera.
    static float PixelsPerUnit(const DrawList& frame, int screenHeight);
};

} // namespace engine
