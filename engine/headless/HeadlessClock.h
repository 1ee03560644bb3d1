#pragma once

#include "engine/core/FrameClock.h"

namespace engine {

// The same game time every frame, 1/60 s unless told otherwise (a run can
// play at a loaded phone's few frames a second); no waiting.
class HeadlessClock : public FrameClock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    explicit HeadlessClock(double frameSeconds = kFrameSeconds)
        : frameSeconds(frameSeconds)
    {
    }
    double Advance() override { return frameSeconds; }
    double Pace(int, Stillness) override { return 0.0; }
    double FrameSeconds() const { return frameSeconds; }

private:
    double frameSeconds;
};

} // namespace engine
