#pragma once

#include "InputState.h"

namespace engine {

// Where a frame's input comes from: SDL events, or a script in tests.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Called once at the start of every frame.
    virtual InputState Poll() = 0;
    // True once the platform asked the game to end (window closed).
    virtual bool QuitRequested() const { return false; }
    // True for a source that brings input of its own, with no platform event
    // behind it (the self-play bot): the loop must not sleep on a still
    // scene, or that input would never come.
    virtual bool NeedsEveryFrame() const { return false; }
};

} // namespace engine
