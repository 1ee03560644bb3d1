#pragma once

#include "engine/core/Behaviour.h"

// Sits on a framed window of a screen template and, once at start-up, puts
// the four corner ornaments ("FrameLU", "FrameLB", "FrameRU", "FrameRB") into
// the corners of the "Window" rectangle beside them, so one set of corner
// pictures serves windows of any size. Later changes of the window's size do
// not move them.
class SetWindowFrame : public engine::Behaviour {
    ENGINE_COMPONENT(SetWindowFrame)
public:
    void OnStartUp() override;

private:
    void SetWindowFramePosition();
};
