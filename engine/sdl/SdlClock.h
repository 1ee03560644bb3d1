#pragma once

#include "engine/core/FrameClock.h"

#include <chrono>

namespace engine {

class SdlAudio;
class SdlInput;
class SdlRenderer;

// Real time for the frame loop. Each frame adds the real time since the
// previous one, at most 1/3 s (a stall must not make the opponent leap
// ahead). While the player is away (the window minimised, or another window
// holding the keyboard focus) the loop sleeps until the player is back, with
// the sound paused, and that time never becomes game time: a phone game
// stops in the background, and the opponent must not play on while nobody
// looks. Pacing trusts vsync when the renderer has it and it really waited;
// otherwise it sleeps until the next frame is due, never spinning.
class SdlClock : public FrameClock {
public:
    static constexpr double MAX_FRAME_SECONDS = 1.0 / 3.0;

    SdlClock(SdlInput& input, SdlAudio& audio, const SdlRenderer& renderer);

    double Advance() override;
    void Pace(int targetFrameRate) override;

private:
    using Clock = std::chrono::steady_clock;

    SdlInput& input;
    SdlAudio& audio;
    const SdlRenderer& renderer;
    bool started = false;
    Clock::time_point frameStart;
    Clock::time_point nextFrame;
};

} // namespace engine
