#pragma once

#include "Vec3.h"

namespace engine {

class Node;

// Where a node sits in the world: the 2 × 2 matrix that takes its local x/y
// to world x/y (rotation and scale of the whole parent chain), its world
// point (z is the sum of the chain's depths), and the world rotation and
// scale that drawing and hit tests use. The per-frame walks build it once per
// node from the parent's, instead of climbing to the root for every node.
struct WorldTransform {
    float a = 1.0f, b = 0.0f; // world x = a * x + b * y + origin.x
    float c = 0.0f, d = 1.0f; // world y = c * x + d * y + origin.y
    Vec3 origin;
    float rotation = 0.0f; // degrees
    Vec2 scale { 1.0f, 1.0f };

    // The transform of `node` given its parent's.
    static WorldTransform Child(const WorldTransform& parent, const Node& node);
    // The transform of `node` from the root down.
    static WorldTransform Of(const Node& node);

    Vec3 Apply(Vec3 local) const;
    Vec3 Invert(Vec3 world) const;
};

} // namespace engine
