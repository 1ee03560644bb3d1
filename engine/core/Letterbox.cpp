/*
 * Compares the two width-to-height ratios and lets the tighter side set the single scale. The
 * picture starts as the whole output, and only the looser side is shrunk and centred.
 */
#include "Letterbox.h"

#include <cmath>

namespace engine {

namespace {
constexpr float SAME_ASPECT = 0.0001f;
}

Letterbox Letterbox::Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight)
{
    Letterbox box { 1.0f, 0, 0, outputWidth, outputHeight };
    // A zero size would end in a division by zero below.
    if (screenWidth <= 0 || screenHeight <= 0 || outputWidth <= 0 || outputHeight <= 0)
        return box;
    const float wanted = float(screenWidth) / float(screenHeight);
    const float real = float(outputWidth) / float(outputHeight);
    if (std::fabs(wanted - real) < SAME_ASPECT) {
        box.scale = float(outputWidth) / float(screenWidth);
    } else if (wanted > real) { // the output is taller: bars above and below
        box.scale = float(outputWidth) / float(screenWidth);
        // A 100x100 screen in a 200x300 output gets scale 2, height 200 and top 50.
        box.height = int(std::floor(screenHeight * box.scale));
        box.top = (outputHeight - box.height) / 2;
    } else { // the output is wider: bars left and right
        box.scale = float(outputHeight) / float(screenHeight);
        box.width = int(std::floor(screenWidth * box.scale));
        box.left = (outputWidth - box.width) / 2;
    }
    return box;
}

} // namespace engine
