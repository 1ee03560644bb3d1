#pragma once

#include "engine/core/RenderBackend.h"

namespace engine {

// Draws nothing; counts frames presented.
class NullRenderer : public RenderBackend {
public:
    void Present(const DrawList&) override { ++presented; }
    unsigned long Presented() const { return presented; }

private:
    unsigned long presented = 0;
};

} // namespace engine
