#pragma once

#include <SDL_rect.h>

#include <vector>

namespace engine {

// Where a remembered window opens: all of it on one display's usable area
// (the screen less its panels), so that a player who unplugged a monitor or
// moved to a smaller screen still sees the whole table, SHARE button and
// all. A window that fits keeps its place and size. One that reaches off its
// display is moved on, onto the display that holds most of it. One too
// large for that display shrinks to the largest window of the table's shape
// that fits in what it had, so it shows the table as large as before
// without bars. A window on no display at all opens in the middle of
// the first one.
//
// Only rectangles go in and out, so every case can be tried without a
// display; the remembered numbers come from a file and may be anything, so
// the sums are done wide.
class WindowFit {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // `remembered`: the top left of the window and the size of its inside.
    // `usable`: each display's usable area, the first display first.
    // `table`: the table's shape (the design size). `minimum`: the smallest
    // window allowed, itself of the table's shape.
    static SDL_Rect Place(const SDL_Rect& remembered, const std::vector<SDL_Rect>& usable, Size table, Size minimum);

private:
    // The display that holds the largest part of the window, or -1.
    static int DisplayHolding(const SDL_Rect& window, const std::vector<SDL_Rect>& usable);
    static Size Fitted(Size window, const SDL_Rect& area, Size table, Size minimum);
    // Where a window `length` long starts along one side of the area:
    // `wanted` when all of it lies on the area, else as near to that as all
    // of it can (at the area's start when it is longer than the area).
    static int OnTheArea(long long wanted, int length, int areaStart, int areaLength);
};

} // namespace engine
