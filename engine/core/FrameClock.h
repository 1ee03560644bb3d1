#pragma once

namespace engine {

// Game time and frame pacing. Headless: exactly 1/60 s a frame. Real: the
// real time of each frame, at most 1/3 s, nothing while minimised.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Called at the start of a frame; answers the seconds of game time that
    // this frame adds.
    virtual double Advance() = 0;
    // Called at the end of a frame: wait (never busy) for the next frame at
    // the requested rate.
    virtual void Pace(int targetFrameRate) = 0;
};

} // namespace engine
