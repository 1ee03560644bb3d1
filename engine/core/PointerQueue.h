#pragma once

#include "InputState.h"

#include <deque>

namespace engine {

// The one pointer as a platform's events leave it, handed to the game a
// frame at a time. Presses and releases are queued and handed out one per
// frame, so a tap that went down and up between two frames still gives one
// frame with "went down" and a later one with "released", in order. A press
// while pressed (mouse and finger together) or a release while released
// adds nothing: presses and releases alternate. Shared by the backends that
// read real events (the desktop window, the browser's page).
class PointerQueue {
public:
    // change: +1 pressed, -1 released, 0 moved; `position` in screen pixels.
    void OnPointer(Vec2 position, int change);
    // Fills the pointer part of the frame's input.
    void Poll(InputState& state);

private:
    struct Edge {
        bool down;
        Vec2 position;
    };

    std::deque<Edge> edges;
    Vec2 latestPosition;
    Vec2 lastReported;
    bool pressedNow = false; // the pointer as the events last left it
    bool heldReported = false; // the pointer as the game last saw it
};

} // namespace engine
