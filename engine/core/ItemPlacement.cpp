/*
 * Maps a world-space item to whole output pixels: camera scale and y flip about the screen's
 * centre first, then scaleX and scaleY, then rounding.
 */
#include "ItemPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ItemPlacement::PixelsPerUnit(const DrawList& frame, int screenHeight)
{
    // Half height 5 on a 1920 screen gives 192; zero or less gives 1, so nothing divides by zero.
    return frame.cameraHalfHeight > 0 ? float(screenHeight) / (2.0f * frame.cameraHalfHeight) : 1.0f;
}

ItemPlacement ItemPlacement::Place(
    const DrawItem& item, const DrawList& frame, int screenWidth, int screenHeight, float scaleX, float scaleY)
{
    const float pixelsPerUnit = PixelsPerUnit(frame, screenHeight);
    ItemPlacement placed;
    placed.center = { float(screenWidth) / 2.0f + (item.center.x - frame.cameraPosition.x) * pixelsPerUnit,
        float(screenHeight) / 2.0f - (item.center.y - frame.cameraPosition.y) * pixelsPerUnit };
    // A negative (mirrored) size still gives left <= right.
    const float halfWidth = std::abs(item.size.x) * pixelsPerUnit / 2.0f;
    const float halfHeight = std::abs(item.size.y) * pixelsPerUnit / 2.0f;
    placed.left = int(std::lround((placed.center.x - halfWidth) * scaleX));
    placed.top = int(std::lround((placed.center.y - halfHeight) * scaleY));
    // Rounded edge minus rounded edge, so neighbours sharing an edge meet without a gap: 10.4 to
    // 20.6 gives 21 - 10 = 11.
    placed.width = int(std::lround((placed.center.x + halfWidth) * scaleX)) - placed.left;
    placed.height = int(std::lround((placed.center.y + halfHeight) * scaleY)) - placed.top;
    placed.fontPixels = int(std::lround(std::clamp(item.fontSize * pixelsPerUnit * scaleY, 0.0f, MAX_FONT_PIXELS)));
    return placed;
}

} // namespace engine
