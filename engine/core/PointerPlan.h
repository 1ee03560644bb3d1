#pragma once

#include "InputState.h"
#include "NodeHandle.h"
#include "Vec3.h"

#include <optional>

namespace engine {

class Camera;
class Node;

// Where a planned pointer goes: onto a node as it is when the frame's input
// is made (where its collider shows, else its centre), or to a fixed world
// point. A card that slid or was laid out again since the plan was made is
// still pressed where it is drawn.
struct PointerTarget {
    NodeHandle node; // when set, the point comes from the node
    Vec2 point;

    static PointerTarget At(Vec2 worldPoint) { return { NodeHandle(), worldPoint }; }
    static PointerTarget On(Node& node);

    // The world point now; none when the node is gone, hidden, or covered
    // whole by other colliders.
    std::optional<Vec2> Resolve() const;
};

// The one pointer, driven by a component for the coming frames: a tap (down
// in one frame, up in the next) or a drag (down, a slide over some frames,
// up), at world points that the main camera turns into screen pixels. The
// scene puts the plan into each frame's input before anything reads it, so a
// plan does exactly what a finger doing the same would do: the same hit
// tests, clicks and drags, and the same game rules and timing. This is how
// the keyboard plays: a key becomes a press on a card, a slide to a pile and
// a release there.
//
// One plan at a time, and none while the player's own hand holds the pointer
// down: the player always wins over a plan. A refused request answers false,
// and the asker decides whether to wait. While a plan runs, it has the
// pointer: what the mouse does meanwhile is not seen.
class PointerPlan {
public:
    // Down on `at`, and up again at the same point in the next frame.
    bool Tap(PointerTarget at);
    // Down on `from`, a slide to `to` over `moveFrames` frames, and up at
    // `to` one frame later.
    bool Drag(PointerTarget from, Vec2 to, int moveFrames);

    bool IsRunning() const { return running; }
    // This frame's pointer came from the plan, so a press in it was no
    // press of the player.
    bool DrivesThisFrame() const { return drives; }

    // Called by the scene once per frame with the input as the platform
    // read it, before anyone else sees it.
    void Apply(InputState& input, const Camera& camera);

private:
    bool Start(PointerTarget from, std::optional<Vec2> to, int moveFrames);
    // The world point of the plan's current frame; none when the target to
    // press is gone, which ends the plan before it pressed.
    std::optional<Vec2> CurrentPoint();

    PointerTarget pressTarget;
    std::optional<Vec2> slideTo; // none: a tap, released where it pressed
    int slideFrames = 0;
    int step = 0; // 0 the press, 1 ... slideFrames the slide, slideFrames + 1 the release
    Vec2 pressPoint;
    bool running = false;
    bool drives = false;
    bool playerHolds = false; // the player's own hand held the pointer down last frame
    Vec2 lastPointer; // screen pixels, as the scene saw them last frame
};

} // namespace engine
