/*
 * Composes node transforms down the parent chain and maps points between local and world space.
 * Child multiplies the parent's matrix by the node's own, while Of recurses to the root, whose
 * parent is the identity. Depth is only added or subtracted, never rotated or scaled.
 */
#include "WorldTransform.h"

#include "Node.h"

#include <cmath>
#include <numbers>

namespace engine {

WorldTransform WorldTransform::Child(const WorldTransform& parent, const Node& node)
{
    // Local matrix = rotation * scale; most nodes are not rotated, so the
    // sine and cosine are only computed when needed.
    float cosine = 1.0f;
    float sine = 0.0f;
    float degrees = node.LocalRotation();
    if (degrees != 0.0f) {
        float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    Vec3 scale = node.LocalScale();
    // With 90 degrees and scale (2, 1) this is about la 0, lb -1, lc 2, ld 0, so local (1, 0) goes
    // to (0, 2).
    float la = cosine * scale.x, lb = -sine * scale.y;
    float lc = sine * scale.x, ld = cosine * scale.y;

    WorldTransform world;
    world.a = parent.a * la + parent.b * lc;
    world.b = parent.a * lb + parent.b * ld;
    world.c = parent.c * la + parent.d * lc;
    world.d = parent.c * lb + parent.d * ld;
    world.origin = parent.Apply(node.LocalPosition());
    // A plain sum, not wrapped: 270 under 180 gives 450.
    world.rotation = parent.rotation + degrees;
    world.scale = { parent.scale.x * scale.x, parent.scale.y * scale.y };
    return world;
}

WorldTransform WorldTransform::Of(const Node& node)
{
    if (!node.Parent())
        return Child(WorldTransform {}, node);
    return Child(Of(*node.Parent()), node);
}

Vec3 WorldTransform::Apply(Vec3 local) const
{
    return { a * local.x + b * local.y + origin.x, c * local.x + d * local.y + origin.y, local.z + origin.z };
}

Vec3 WorldTransform::Invert(Vec3 world) const
{
    float determinant = a * d - b * c;
    // A zero scale on either axis flattens the matrix; x and y cannot be recovered, so they come
    // back as 0 instead of dividing by zero.
    if (determinant == 0.0f)
        return { 0.0f, 0.0f, world.z - origin.z };
    float x = world.x - origin.x;
    float y = world.y - origin.y;
    return { (d * x - b * y) / determinant, (a * y - c * x) / determinant, world.z - origin.z };
}

} // namespace engine
