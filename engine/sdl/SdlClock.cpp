#include "SdlClock.h"

#include "SdlAudio.h"
#include "SdlInput.h"
#include "SdlRenderer.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {

constexpr int DEFAULT_FRAME_RATE = 60;
constexpr double NOMINAL_FIRST_FRAME = 1.0 / DEFAULT_FRAME_RATE;

} // namespace

SdlClock::SdlClock(SdlInput& input, SdlAudio& audio, const SdlRenderer& renderer)
    : input(input)
    , audio(audio)
    , renderer(renderer)
{
}

double SdlClock::Advance()
{
    if (input.IsAway()) {
        audio.PauseAll();
        audio.HoldIfSilent();
        input.WaitUntilBack();
        audio.Release();
        audio.ResumeAll();
        frameStart = nextFrame = Clock::now();
        return 0.0;
    }
    const Clock::time_point now = Clock::now();
    if (!started) {
        started = true;
        frameStart = nextFrame = now;
        return NOMINAL_FIRST_FRAME;
    }
    const double elapsed = std::chrono::duration<double>(now - frameStart).count();
    frameStart = now;
    return elapsed;
}

// A frame that vsync already held for most of its period needs no sleep; a
// skipped (unchanged) frame presented nothing and has to be held here. The
// deadline moves on by whole periods so the rate stays even, but never
// further back than one period, so a slow frame does not cause a burst. A
// screenshot still to be taken needs its frames, so it keeps the loop awake.
double SdlClock::Pace(int targetFrameRate, Stillness stillness)
{
    const bool quiet
        = stillness == Stillness::Still && !renderer.PresentedLastFrame() && !renderer.IsScreenshotPending();
    quietFrames = quiet ? quietFrames + 1 : 0;
    if (quietFrames > QUIET_FRAMES)
        return SleepUntilInput();

    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE)));
    const Clock::time_point now = Clock::now();
    if (renderer.HasVsync() && renderer.PresentedLastFrame() && now - frameStart >= period / 2) {
        nextFrame = now;
        return 0.0;
    }
    nextFrame = std::max(nextFrame + period, now - period);
    std::this_thread::sleep_until(nextFrame);
    return 0.0;
}

// The next frame starts at once, and its own length is counted from the
// moment the sleep ended: the sleep itself is handed back whole, apart from
// the frame's time, which the application caps as a stall.
double SdlClock::SleepUntilInput()
{
    const Clock::time_point start = Clock::now();
    audio.HoldIfSilent();
    input.WaitForEvent(STILL_WAKE_MILLISECONDS);
    audio.Release();
    const Clock::time_point end = Clock::now();
    frameStart += end - start;
    nextFrame = end;
    return std::chrono::duration<double>(end - start).count();
}

} // namespace engine
