#pragma once

#include "engine/core/FrameClock.h"

#include <chrono>

namespace engine {

class SdlAudio;
class SdlInput;
class SdlRenderer;

// Real time for the frame loop. Each frame adds the real time since the
// previous one (the application caps a stall). While the player is away (the window minimised, or another window
// holding the keyboard focus) the loop sleeps until the player is back, with
// the sound paused, and that time never becomes game time: a phone game
// stops in the background, and the opponent must not play on while nobody
// looks. Pacing trusts vsync when the renderer has it and it really waited;
// otherwise it sleeps until the next frame is due, never spinning.
//
// A screen where nothing moves costs nothing: once the scene has been still
// and its picture unchanged for QUIET_FRAMES frames, the loop sleeps in
// SDL's event wait until input or a window event comes, and that event is
// handled in the frame that follows at once. The sleep is no stall: game
// time follows the real clock through it, whatever its length.
class SdlClock : public FrameClock {
public:
    static constexpr int QUIET_FRAMES = 15; // a quarter of a second at 60 frames a second
    // Only input can end stillness, so this is a safety net, not a pace: a
    // still screen is looked at again this often even without an event, so
    // that something the scene cannot report (the wall clock, say) would
    // not stay stale for ever. Each look costs a frame and a turn of the
    // sound thread, so it is rare.
    static constexpr int STILL_WAKE_MILLISECONDS = 5000;

    SdlClock(SdlInput& input, SdlAudio& audio, const SdlRenderer& renderer);

    double Advance() override;
    double Pace(int targetFrameRate, Stillness stillness) override;

private:
    using Clock = std::chrono::steady_clock;

    double SleepUntilInput();

    SdlInput& input;
    SdlAudio& audio;
    const SdlRenderer& renderer;
    int quietFrames = 0;
    bool started = false;
    Clock::time_point frameStart;
    Clock::time_point nextFrame;
};

} // namespace engine
