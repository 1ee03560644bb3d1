#pragma once

namespace engine {

// Whether the frame just run left the scene still: nothing would change in
// the next one unless input came (see Scene::IsStill).
enum class Stillness { Moving, Still };

// Game time and frame pacing. Headless: exactly 1/60 s a frame. Real: the
// real time of each frame (the application caps it), nothing while the
// player is away.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Called at the start of a frame; answers the seconds of game time that
    // passed since the last one.
    virtual double Advance() = 0;
    // Called at the end of a frame: wait (never busy) for the next frame at
    // the requested rate. After a while of still frames the clock may sleep
    // until input or a window event comes instead; it answers the seconds so
    // slept, which pass as game time without a frame.
    virtual double Pace(int targetFrameRate, Stillness stillness) = 0;
};

} // namespace engine
