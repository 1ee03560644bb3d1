#include "PointerQueue.h"

namespace engine {

void PointerQueue::OnPointer(Vec2 position, int change)
{
    latestPosition = position;
    if (change == 0 || (change > 0) == pressedNow)
        return;
    pressedNow = change > 0;
    edges.push_back({ pressedNow, position });
}

void PointerQueue::Poll(InputState& state)
{
    state.pointer = latestPosition;
    if (!edges.empty()) {
        const Edge edge = edges.front();
        edges.pop_front();
        state.wentDown = edge.down;
        state.released = !edge.down;
        heldReported = edge.down;
        // The frame of a press or release sees the pointer where it happened:
        // a mouse that moved on before the frame began must not carry the
        // press onto the neighbouring card of a long row. The movement after
        // it arrives with the next frame.
        state.pointer = edge.position;
    }
    state.pointerHeld = heldReported;
    state.pointerDelta = state.pointer - lastReported;
    lastReported = state.pointer;
}

} // namespace engine
