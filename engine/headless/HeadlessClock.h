#pragma once

#include "engine/core/FrameClock.h"

namespace engine {

// Exactly 1/60 s of game time a frame; no waiting.
class HeadlessClock : public FrameClock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    double Advance() override { return kFrameSeconds; }
    double Pace(int, Stillness) override { return 0.0; }
};

} // namespace engine
