#pragma once

#include "engine/core/FrameClock.h"

namespace engine {

// The browser's frame clock: requestAnimationFrame calls the frame, and the
// time between two of them is the game time it adds (the application caps a
// stall). A game
// out of sight (another tab, another app, the screen off, a phone held
// sideways under the page's note) runs no frame and holds the sound still,
// as the desktop does while minimised, whatever the browser does with
// animation frames meanwhile (Firefox keeps calling them in a background
// tab): the first frame after it comes back adds nothing. Frames that come
// faster than the game asked for (a 120 Hz phone for a 60 fps game) are
// skipped whole.
class WebClock : public FrameClock {
public:
    WebClock();
    WebClock(const WebClock&) = delete;
    WebClock& operator=(const WebClock&) = delete;

    // Called with the animation frame's time stamp (ms) before the frame;
    // false when this animation frame comes too soon for the frame rate.
    bool IsFrameDue(double nowMs);
    // A frame that an input event runs at once, at `nowMs`: due whenever the
    // game is in sight. An animation frame that follows it too soon is then
    // skipped like any early one.
    bool IsEventFrameDue(double nowMs);

    double Advance() override;
    // The browser paces the frames; this only notes the rate asked for. It
    // never sleeps: a still page costs the browser next to nothing between
    // animation frames, and the drawing of an unchanged frame is skipped.
    double Pace(int targetFrameRate, Stillness stillness) override;

    // The game waited without frames (for the rest of its pictures and
    // sounds): as after a page out of sight, the next frame adds no time.
    void SkipWaitedTime() { resumed = true; }
    // The time between two frames at the rate the game asked for.
    double PeriodMs() const { return periodMs; }

private:
    static void OnSight(void* self, int outOfSight);

    double nowMs = 0.0;
    double lastFrameMs = -1.0;
    double periodMs = 1000.0 / 60.0;
    bool hidden = false;
    bool resumed = false;
};

} // namespace engine
