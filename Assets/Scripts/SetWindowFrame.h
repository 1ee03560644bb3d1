#pragma once

#include "engine/core/Behaviour.h"

// Sits on a framed window of a screen template and, once as the template is
// created, puts the four corner ornaments ("FrameLU", "FrameLB", "FrameRU",
// "FrameRB") into the corners of the "Window" rectangle beside them, so one
// set of corner pictures serves windows of any size. Done at creation rather
// than at start-up, which waits for the window's first active frame: a
// window shown by a button would otherwise draw its first frame with all
// four ornaments piled in its middle. Later changes of the window's size do
// not move them.
class SetWindowFrame : public engine::Behaviour {
    ENGINE_COMPONENT(SetWindowFrame)
public:
    void OnCreate() override;

private:
    void SetWindowFramePosition();
};
