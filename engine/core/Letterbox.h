#pragma once

#include "Vec3.h"

namespace engine {

// Where the game's screen (its size in pixels fixed at start) lies in an
// output of another size: scaled by one factor to fit whole, centred, with
// bars on the two sides left over. This is the fit SDL's logical size makes
// of the desktop window, spelled out for a backend that draws the bars
// itself (the browser's canvas after the phone turns).
struct Letterbox {
    float scale = 1.0f; // output pixels per screen pixel
    int left = 0; // the picture's rectangle in output pixels
    int top = 0;
    int width = 0;
    int height = 0;

    static Letterbox Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight);

    // An output pixel as a point of the game's screen; points on the bars
    // lie outside the screen.
    Vec2 ToScreen(Vec2 output) const { return { (output.x - left) / scale, (output.y - top) / scale }; }
};

} // namespace engine
