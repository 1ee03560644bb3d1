#pragma once

#include "engine/core/FrameClock.h"

struct EmscriptenVisibilityChangeEvent;

namespace engine {

// The browser's frame clock: requestAnimationFrame calls the frame, and the
// time between two of them is the game time it adds, at most 1/3 s. A page
// out of sight (another tab, another app, the screen off) passes no game
// time and holds the sound still, as the desktop does while minimised: the
// first frame after it comes back adds nothing. Frames that come faster than
// the game asked for (a 120 Hz phone for a 60 fps game) are skipped whole.
class WebClock : public FrameClock {
public:
    static constexpr double MAX_FRAME_SECONDS = 1.0 / 3.0;

    WebClock();
    WebClock(const WebClock&) = delete;
    WebClock& operator=(const WebClock&) = delete;

    // Called with the animation frame's time stamp (ms) before the frame;
    // false when this animation frame comes too soon for the frame rate.
    bool IsFrameDue(double nowMs);

    double Advance() override;
    // The browser paces the frames; this only notes the rate asked for. It
    // never sleeps: a still page costs the browser next to nothing between
    // animation frames, and the drawing of an unchanged frame is skipped.
    double Pace(int targetFrameRate, Stillness stillness) override;

    bool IsHidden() const { return hidden; }
    // The game waited without frames (for the rest of its pictures and
    // sounds): as after a page out of sight, the next frame adds no time.
    void SkipWaitedTime() { resumed = true; }
    // All the game time handed out so far (for the page's tests).
    double GameSeconds() const { return gameSeconds; }

private:
    double FrameSeconds();
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    double nowMs = 0.0;
    double lastFrameMs = -1.0;
    double periodMs = 1000.0 / 60.0;
    bool hidden = false;
    bool resumed = false;
    double gameSeconds = 0.0;
};

} // namespace engine
