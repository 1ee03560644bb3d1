/*
 * Overwrites the frame's pointer input with a scripted press, slide and release, one step per
 * Apply. Tap and Drag only record a plan through Start; Apply then gets each step's world point
 * from CurrentPoint. Without a running plan the input passes unchanged and is only watched for a
 * held pointer.
 */
#include "PointerPlan.h"

#include "BoxCollider2D.h"
#include "Camera.h"
#include "Node.h"

namespace engine {

PointerTarget PointerTarget::On(Node& node) { return { NodeHandle(&node), Vec2 {} }; }

std::optional<Vec2> PointerTarget::Resolve() const
{
    if (!node)
        return point;
    if (!node->ActiveInHierarchy())
        return std::nullopt;
    if (const auto* collider = node->GetComponent<BoxCollider2D>())
        return collider->ExposedPoint();
    const Vec3 centre = node->WorldPosition();
    return Vec2 { centre.x, centre.y };
}

bool PointerPlan::Tap(PointerTarget at) { return Start(at, std::nullopt, 0); }

bool PointerPlan::Drag(PointerTarget from, Vec2 to, int moveFrames)
{
    // At least one slide frame lets the pointer reach `to` while still held, before the release.
    return Start(from, to, moveFrames < 1 ? 1 : moveFrames);
}

bool PointerPlan::Start(PointerTarget from, std::optional<Vec2> to, int moveFrames)
{
    if (running || playerHolds)
        return false;
    pressTarget = from;
    slideTo = to;
    slideFrames = moveFrames;
    step = 0;
    running = true;
    return true;
}

void PointerPlan::Apply(InputState& input, const Camera& camera)
{
    drives = false;
    if (running) {
        if (const std::optional<Vec2> world = CurrentPoint()) {
            const bool isPress = step == 0;
            // A tap has no slide frames, so it releases at step 1; a drag over 3 frames releases
            // at step 4.
            const bool isRelease = step == slideFrames + 1;
            input.pointer = camera.WorldToScreen({ world->x, world->y, 0.0f });
            input.pointerDelta = input.pointer - lastPointer;
            input.pointerHeld = !isRelease;
            input.wentDown = isPress;
            input.released = isRelease;
            drives = true;
            ++step;
            running = !isRelease;
        } else {
            // Only the press step can lack a point, so a plan that has pressed always reaches its
            // release.
            running = false;
        }
    }
    // Skipped while the plan drives, or its own press would pass for the player's hand.
    if (!drives)
        playerHolds = input.pointerHeld;
    lastPointer = input.pointer;
}

std::optional<Vec2> PointerPlan::CurrentPoint()
{
    if (step == 0) {
        const std::optional<Vec2> pressed = pressTarget.Resolve();
        if (pressed)
            pressPoint = *pressed;
        return pressed;
    }
    if (!slideTo)
        return pressPoint;
    if (step > slideFrames)
        return *slideTo;
    // From 0 to 100 over 4 frames this gives 25, 50, 75 and 100.
    return pressPoint + (*slideTo - pressPoint) * (static_cast<float>(step) / static_cast<float>(slideFrames));
}

} // namespace engine
