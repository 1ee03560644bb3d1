#include "BoxCollider2D.h"

#include "FieldVisitor.h"
#include "Node.h"
#include "WorldTransform.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::Contains(Vec2 worldPoint) const { return ContainsAt(worldPoint, WorldTransform::Of(GetNode())); }

bool BoxCollider2D::ContainsAt(Vec2 worldPoint, const WorldTransform& world) const
{
    // The rectangle follows the node's world point and scale; rotation is
    // ignored (cards lie straight on the table).
    Vec2 local = size.x != 0.0f || size.y != 0.0f ? size : GetNode().Size();
    float halfWidth = std::abs(local.x * world.scale.x) * 0.5f;
    float halfHeight = std::abs(local.y * world.scale.y) * 0.5f;
    float centreX = world.origin.x + offset.x * world.scale.x;
    float centreY = world.origin.y + offset.y * world.scale.y;
    return std::abs(worldPoint.x - centreX) <= halfWidth && std::abs(worldPoint.y - centreY) <= halfHeight;
}

void BoxCollider2D::VisitFields(FieldVisitor& v)
{
    v.Field("size", size);
    v.Field("offset", offset);
}

} // namespace engine
