/*
 * Turns a remembered window rectangle into one to open with. Place raises the size to the minimum,
 * picks an area by overlap, shrinks the size to it, then shifts each axis on its own. The size is
 * settled before the position, since the shift depends on the final length.
 */
#include "WindowFit.h"

#include <algorithm>

namespace engine {

namespace {

// A gap between the spans counts as 0: two negative lengths multiplied would pass for a shared
// area.
long long Overlap(long long start, long long length, long long areaStart, long long areaLength)
{
    return std::max(0LL, std::min(start + length, areaStart + areaLength) - std::max(start, areaStart));
}

} // namespace

SDL_Rect WindowFit::Place(const SDL_Rect& remembered, const std::vector<SDL_Rect>& usable, Size table, Size minimum)
{
    const Size wanted { std::max(remembered.w, minimum.width), std::max(remembered.h, minimum.height) };
    if (usable.empty())
        return { remembered.x, remembered.y, wanted.width, wanted.height };
    const SDL_Rect window { remembered.x, remembered.y, wanted.width, wanted.height };
    const int display = DisplayHolding(window, usable);
    const SDL_Rect& area = usable[size_t(std::max(display, 0))];
    const Size size = Fitted(wanted, area, table, minimum);
    const long long x = display < 0 ? area.x + (area.w - size.width) / 2 : remembered.x;
    const long long y = display < 0 ? area.y + (area.h - size.height) / 2 : remembered.y;
    return { OnTheArea(x, size.width, area.x, area.w), OnTheArea(y, size.height, area.y, area.h), size.width,
        size.height };
}

int WindowFit::DisplayHolding(const SDL_Rect& window, const std::vector<SDL_Rect>& usable)
{
    int best = -1;
    long long bestArea = 0;
    for (size_t display = 0; display < usable.size(); ++display) {
        const SDL_Rect& area = usable[display];
        const long long shown
            = Overlap(window.x, window.w, area.x, area.w) * Overlap(window.y, window.h, area.y, area.h);
        // Strictly greater, so a tie stays with the earlier display and no overlap leaves -1.
        if (shown > bestArea) {
            best = int(display);
            bestArea = shown;
        }
    }
    return best;
}

WindowFit::Size WindowFit::Fitted(Size window, const SDL_Rect& area, Size table, Size minimum)
{
    if (window.width <= area.w && window.height <= area.h)
        return window;
    const long long width = std::min(window.width, area.w);
    const long long height = std::min(window.height, area.h);
    Size fitted;
    // Cross-multiplied to compare shapes without fractions. A 900 x 1600 window on a 1920 x 1040
    // area is cut to 900 x 1040; for a 576 x 1024 table that is too wide, so the height decides:
    // 585 x 1040.
    if (width * table.height > height * table.width)
        fitted = { int(height * table.width / table.height), int(height) };
    else
        fitted = { int(width), int(width * table.height / table.width) };
    return { std::max(fitted.width, minimum.width), std::max(fitted.height, minimum.height) };
}

int WindowFit::OnTheArea(long long wanted, int length, int areaStart, int areaLength)
{
    // Held at 0 or more because std::clamp needs an upper bound not below the lower one.
    const long long last = std::max(0LL, (long long)areaLength - length);
    return int(std::clamp(wanted, (long long)areaStart, areaStart + last));
}

} // namespace engine
