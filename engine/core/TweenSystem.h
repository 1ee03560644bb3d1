#pragma once

#include "NodeHandle.h"
#include "Vec3.h"

#include <vector>

namespace engine {

class Node;

// Moves nodes' local positions to targets over a duration with an ease-out
// curve. Advanced once per frame after the frame steps, so a running
// movement wins over positions set directly in that frame. The target is
// relative to the node's parent at each step: a movement started just before
// a re-parenting ends on the target relative to the new parent. A movement
// ends exactly on its target in the first frame with now >= start + duration,
// and ends silently when its node is destroyed.
class TweenSystem {
public:
    // Starts moving `node` toward `target` (local) over `duration` seconds,
    // counted from `now`; replaces a movement already running on the node.
    void MoveLocal(Node& node, Vec3 target, double duration, double now);
    void Cancel(const Node& node);
    bool IsMoving(const Node& node) const;
    void Advance(double now);
    size_t Count() const { return tweens.size(); }

private:
    struct Tween {
        NodeHandle node;
        Vec3 fromWorld; // start point kept in world space, so re-parenting cannot bend it
        Vec3 target;
        double start;
        double duration;
    };
    std::vector<Tween> tweens;
};

} // namespace engine
