/*
 * Turns elapsed time into a drawing offset, scale or rotation for one named motion. Advance moves
 * the time on, and the getters derive their values from it, each answering its neutral value
 * unless its own clip is playing.
 */
#include "Animation.h"

#include "FieldVisitor.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr std::string_view WRAP_NAMES[] = { "once", "loop" };
}

void Animation::Play(std::string name)
{
    clip = std::move(name);
    elapsed = 0.0;
    playing = true;
}

void Animation::Advance(double deltaSeconds)
{
    if (!playing || period <= 0.0f)
        return;
    elapsed += deltaSeconds;
    if (wrapMode == WrapMode::Loop) {
        // Kept within one period, so a long soak never loses precision.
        elapsed = std::fmod(elapsed, static_cast<double>(period));
    } else if (elapsed >= period) {
        // Clearing the flag returns the getters to neutral, so the node rests in its plain look.
        elapsed = 0.0;
        playing = false;
    }
}

Vec2 Animation::Offset() const
{
    if (!playing || clip != "bob")
        return {};
    // With amplitude 12 and period 1, the offset is 12 at 0.25 seconds and -12 at 0.75.
    return { 0.0f, amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * elapsed / period)) };
}

float Animation::ScaleFactor() const
{
    if (!playing || clip != "pulse")
        return 1.0f;
    // Here amplitude is a fraction: 0.1 swings the scale between 0.9 and 1.1.
    return 1.0f + amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * elapsed / period));
}

float Animation::RotationOffset() const
{
    if (!playing || clip != "spin")
        return 0.0f;
    return static_cast<float>(360.0 * elapsed / period);
}

void Animation::VisitFields(FieldVisitor& v)
{
    v.Field("clip", clip);
    v.Enum("wrapMode", wrapMode, WRAP_NAMES);
    v.Field("period", period);
    v.Field("amplitude", amplitude);
    v.Field("playing", playing);
}

} // namespace engine
