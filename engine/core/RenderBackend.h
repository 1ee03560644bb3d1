#pragma once

#include "DrawList.h"

namespace engine {

// Draws a frame. The SDL backend skips a frame whose list equals the one it
// presented last (an idle title screen costs nothing); the headless one draws
// nothing.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Present(const DrawList& frame) = 0;
};

} // namespace engine
