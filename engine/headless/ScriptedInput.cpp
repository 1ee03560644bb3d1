#include "ScriptedInput.h"

namespace engine {

ScriptedInput::ScriptedInput(int screenWidth, int screenHeight)
{
    last.screenWidth = screenWidth;
    last.screenHeight = screenHeight;
}

void ScriptedInput::MoveTo(Vec2 screen) { position = screen; }

// A press while the button is already down (counting the presses and
// releases still queued) changes nothing, and so does a release while it is
// up: a real pointer cannot go down twice.
void ScriptedInput::Press()
{
    if (!QueuedHeld())
        edges.push_back(Edge::Down);
}

void ScriptedInput::Release()
{
    if (QueuedHeld())
        edges.push_back(Edge::Up);
}

bool ScriptedInput::QueuedHeld() const { return edges.empty() ? held : edges.back() == Edge::Down; }

// One queued edge per frame, so a press and its release queued before the
// same frame still give the game one frame that went down and a later one
// that released.
InputState ScriptedInput::Poll()
{
    InputState state;
    state.screenWidth = last.screenWidth;
    state.screenHeight = last.screenHeight;
    state.pointer = position;
    state.pointerDelta = position - last.pointer;
    state.backHeld = backHeld;
    state.keys.swap(keys);
    if (!edges.empty()) {
        held = edges.front() == Edge::Down;
        state.wentDown = held;
        state.released = !held;
        edges.pop_front();
    }
    state.pointerHeld = held;
    last = state;
    return state;
}

} // namespace engine
