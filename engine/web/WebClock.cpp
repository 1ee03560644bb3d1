/*
 * Decides which browser frames run and how much game time each adds. A due check stores the time
 * stamp that Advance then measures from the previous frame's, so the check comes first. Pace sets
 * the period for later checks.
 */
#include "WebClock.h"

#include "WebBrowser.h"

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
    : hidden(vx_listen_sight(&WebClock::OnSight, this) != 0)
{
}

bool WebClock::IsFrameDue(double now)
{
    // At 60 fps the limit is 12.5 ms: a frame after 8.3 ms is skipped, one after 16.7 ms runs.
    if (lastFrameMs >= 0.0 && !resumed && now - lastFrameMs < periodMs * (1.0 - EARLY_SHARE))
        return false;
    return IsEventFrameDue(now);
}

bool WebClock::IsEventFrameDue(double now)
{
    // Comes before the test because it can call OnSight, which changes the flag.
    vx_update_sight();
    if (hidden)
        return false;
    nowMs = now;
    return true;
}

double WebClock::Advance()
{
    const double previous = std::exchange(lastFrameMs, nowMs);
    if (previous < 0.0)
        return NOMINAL_FIRST_FRAME;
    if (std::exchange(resumed, false))
        return 0.0;
    return std::max((nowMs - previous) / 1000.0, 0.0);
}

double WebClock::Pace(int targetFrameRate, Stillness)
{
    periodMs = 1000.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    return 0.0;
}

void WebClock::OnSight(void* self, int outOfSight)
{
    auto& clock = *static_cast<WebClock*>(self);
    clock.hidden = outOfSight != 0;
    vx_audio_hidden(outOfSight);
    if (!clock.hidden)
        clock.resumed = true;
}

} // namespace engine
