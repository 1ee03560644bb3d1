/*
 * Computes each pixel on its own from its coordinates: a blend from the light to the dark colour
 * by distance from the centre, plus a small brightness offset for grain and quilting. No state
 * passes between pixels, so the same size gives the same picture.
 */
#include "TableCloth.h"

#include <algorithm>
#include <cmath>

namespace resgen {

std::uint32_t TableCloth::Hash(std::uint32_t x, std::uint32_t y)
{
    // Unsigned overflow wraps by definition, so the mixing is well defined and repeatable.
    std::uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

Canvas TableCloth::Make(int width, int height)
{
    Canvas cloth(width, height);
    const double centreX = width / 2.0;
    const double centreY = height / 2.0;
    const double reach = std::hypot(centreX, centreY);
    const double light[3] = { 34, 128, 86 };
    const double dark[3] = { 9, 58, 38 };
    const int QUILT = 120;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Vertical distance counts for less, which stretches the lit area upwards and
            // downwards.
            const double distance = std::hypot(x - centreX, (y - centreY) * 0.8) / reach;
            // Full darkness is reached at distance 0.8, since 0.8 × 1.25 = 1; beyond that the cap
            // holds.
            const double t = std::min(1.0, std::pow(distance * 1.25, 1.6));
            // The grain is coarse (2 × 2 threads) and low: enough to look
            // like cloth, little enough to keep the picture small.
            const double grain
                = static_cast<double>(Hash(x / 2, y / 2) % 3) * 1.5 - 1.5 + ((x / 2 + y / 2) % 2 == 0 ? 1.0 : -1.0);
            const int u = ((x + y) % QUILT + QUILT) % QUILT;
            // x - y can be negative, so -1 is brought round to 119 and the lines continue evenly
            // across the diagonal.
            const int v = ((x - y) % QUILT + QUILT) % QUILT;
            // Each seam is a light line two steps wide with a darker one beside it as its shadow.
            const double quilt = (u < 2 || v < 2) ? 6.0 : (u < 4 || v < 4) ? -2.5 : 0.0;
            Rgba colour;
            const double shade = grain + quilt;
            colour.r
                = static_cast<std::uint8_t>(std::clamp(light[0] + (dark[0] - light[0]) * t + shade * 0.6, 0.0, 255.0));
            colour.g = static_cast<std::uint8_t>(std::clamp(light[1] + (dark[1] - light[1]) * t + shade, 0.0, 255.0));
            colour.b
                = static_cast<std::uint8_t>(std::clamp(light[2] + (dark[2] - light[2]) * t + shade * 0.8, 0.0, 255.0));
            cloth.SetPixel(x, y, colour);
        }
    }
    return cloth;
}

} // namespace resgen
