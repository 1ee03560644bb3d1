/*
 * Turns the time stamps of animation frames into game time. IsFrameDue keeps the stamp of a frame
 * it accepts, and Advance measures from the stamp used before it, so the two have to run in that
 * order. Pace only sets the period that IsFrameDue compares with.
 */
#include "WebClock.h"

#include "WebBrowser.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr double NOMINAL_FIRST_FRAME = 1.0 / 60.0;
// An animation frame may come a little early; one that comes within this
// share of the period still counts as on time.
constexpr double EARLY_SHARE = 0.25;

} // namespace

WebClock::WebClock()
{
    EmscriptenVisibilityChangeEvent state {};
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS)
        hidden = state.hidden;
    emscripten_set_visibilitychange_callback(this, false, &WebClock::OnVisibility);
}

bool WebClock::IsFrameDue(double now)
{
    // At 60 fps the period is 16.67 ms, so a frame less than 12.5 ms after the last one is
    // refused. The first frame passes, and so does the first after a return to the page.
    if (lastFrameMs >= 0.0 && !resumed && now - lastFrameMs < periodMs * (1.0 - EARLY_SHARE))
        return false;
    nowMs = now;
    return true;
}

double WebClock::Advance()
{
    const double delta = FrameSeconds();
    gameSeconds += delta;
    return delta;
}

double WebClock::FrameSeconds()
{
    const double previous = std::exchange(lastFrameMs, nowMs);
    if (previous < 0.0)
        return NOMINAL_FIRST_FRAME;
    // lastFrameMs has already moved on, so the hidden time is dropped here and not handed to the
    // next frame.
    if (std::exchange(resumed, false))
        return 0.0;
    return std::clamp((nowMs - previous) / 1000.0, 0.0, MAX_FRAME_SECONDS);
}

double WebClock::Pace(int targetFrameRate, Stillness)
{
    periodMs = 1000.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    return 0.0;
}

EM_BOOL WebClock::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self)
{
    auto& clock = *static_cast<WebClock*>(self);
    clock.hidden = event->hidden;
    vx_audio_hidden(event->hidden ? 1 : 0);
    if (!event->hidden)
        clock.resumed = true;
    return EM_FALSE;
}

} // namespace engine
