#pragma once

#include "Vec3.h"

#include <vector>

namespace engine {

// The keys the game can be played with, named alike by every backend (a
// desktop keyboard, a browser's key events). The back key is kept apart
// (backHeld): a phone has it without a keyboard.
enum class Key { Tab, Enter, Space, Left, Right, Up, Down, Z, X };

struct KeyPress {
    Key key = Key::Tab;
    bool shift = false; // Shift was held (Shift+Tab moves backwards)
    // The key is held down and the keyboard repeats it: the moving keys
    // (Tab, the arrows) go on moving, while a key that acts (Enter, Space,
    // Z, X) acts once per press, so holding Enter never confirms a question
    // it has just opened.
    bool repeat = false;

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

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
    std::vector<KeyPress> keys; // keys pressed since the previous frame, in order (repeats included)
    int screenWidth = 1080;
    int screenHeight = 1920;
};

} // namespace engine
