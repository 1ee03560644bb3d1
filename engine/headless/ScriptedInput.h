#pragma once

#include "engine/core/InputSource.h"

#include <deque>
#include <vector>

namespace engine {

// The pointer, back key and keys driven by a test or a script. Presses and
// releases are queued: each one is seen in exactly one frame, in order, even
// when a press and its release are queued before the same frame. Keys
// pressed before a frame are all seen in that frame, in order.
class ScriptedInput : public InputSource {
public:
    ScriptedInput(int screenWidth, int screenHeight);

    void MoveTo(Vec2 screen); // takes effect at the next Poll
    // Queued; a press while already down (or a release while up) is ignored.
    void Press();
    void Release();
    void SetBackHeld(bool held) { backHeld = held; }
    void PressKey(KeyPress press) { keys.push_back(press); }

    InputState Poll() override;
    const InputState& Last() const { return last; }

private:
    enum class Edge { Down, Up };
    // Whether the button is down once every queued edge has been seen.
    bool QueuedHeld() const;

    std::deque<Edge> edges;
    std::vector<KeyPress> keys;
    Vec2 position;
    bool held = false;
    bool backHeld = false;
    InputState last;
};

} // namespace engine
