#pragma once

#include "Vec3.h"

namespace engine {

// What the pointer and keys did, read once at the start of a frame and seen
// alike by every reader in that frame. Positions are screen pixels of the
// game's screen as it was at start (origin top left, y down).
struct InputState {
    Vec2 pointer; // current pointer position
    Vec2 pointerDelta; // movement since the previous frame
    bool pointerHeld = false; // button (or finger) is down
    bool wentDown = false; // went down in this frame (exactly one frame per press)
    bool released = false; // released in this frame (exactly one frame per release)
    bool backHeld = false; // the back key (Escape, Android back) is down
    int screenWidth = 1080;
    int screenHeight = 1920;
};

} // namespace engine
