#pragma once

#include "AudioBackend.h"
#include "Component.h"
#include "Vec3.h"

#include <string>

namespace engine {

// A small procedural animation of its node's look, played from the moment
// the node is active: "bob" (up and down by `amplitude` units), "pulse"
// (scale by 1 ± amplitude) or "spin" (a full turn per period). It changes
// only how the node is drawn, never its position, so layouts stay exact.
// Once: one period, then rest. Loop: repeats while the node is active.
class Animation : public Component {
    ENGINE_COMPONENT(Animation)
public:
    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode mode) { wrapMode = mode; }
    // Starts the named animation from its beginning.
    void Play(std::string name);
    bool IsPlaying() const { return playing; }

    // Advanced by the scene each frame (the node's time while active).
    void Advance(double deltaSeconds);
    // Drawing offsets for the current moment.
    Vec2 Offset() const;
    float ScaleFactor() const;
    float RotationOffset() const;

    void VisitFields(FieldVisitor& v) override;

private:
    std::string clip = "bob";
    WrapMode wrapMode = WrapMode::Once;
    float period = 1.0f;
    float amplitude = 12.0f;
    double elapsed = 0.0;
    bool playing = true;
};

} // namespace engine
