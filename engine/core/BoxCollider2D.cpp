#include "BoxCollider2D.h"

#include "FieldVisitor.h"
#include "Node.h"
#include "Scene.h"
#include "WorldTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

bool BoxCollider2D::Contains(Vec2 worldPoint) const { return ContainsAt(worldPoint, WorldTransform::Of(GetNode())); }

namespace {
// World units between the points tried for an exposed point.
constexpr float EXPOSED_POINT_STEP = 10.0f;
} // namespace

// The rectangle follows the node's world point and scale; rotation is
// ignored (cards lie straight on the table).
BoxCollider2D::Rectangle BoxCollider2D::InWorld(const WorldTransform& world) const
{
    Vec2 local = size.x != 0.0f || size.y != 0.0f ? size : GetNode().Size();
    return { { world.origin.x + offset.x * world.scale.x, world.origin.y + offset.y * world.scale.y },
        { std::abs(local.x * world.scale.x) * 0.5f, std::abs(local.y * world.scale.y) * 0.5f } };
}

bool BoxCollider2D::ContainsAt(Vec2 worldPoint, const WorldTransform& world) const
{
    const Rectangle rectangle = InWorld(world);
    return std::abs(worldPoint.x - rectangle.centre.x) <= rectangle.half.x
        && std::abs(worldPoint.y - rectangle.centre.y) <= rectangle.half.y;
}

// The grid keeps off the rectangle's very edge, where a neighbour's edge
// may lie on it exactly.
std::optional<Vec2> BoxCollider2D::ExposedPoint() const
{
    const Rectangle rectangle = InWorld(WorldTransform::Of(GetNode()));
    const int columns = static_cast<int>(std::max(rectangle.half.x - 1.0f, 0.0f) / EXPOSED_POINT_STEP);
    const int rows = static_cast<int>(std::max(rectangle.half.y - 1.0f, 0.0f) / EXPOSED_POINT_STEP);
    std::vector<std::pair<int, int>> grid;
    for (int column = -columns; column <= columns; ++column)
        for (int row = -rows; row <= rows; ++row)
            grid.emplace_back(column, row);
    std::stable_sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    for (const auto& [column, row] : grid) {
        const Vec2 point
            = rectangle.centre + Vec2 { static_cast<float>(column), static_cast<float>(row) } * EXPOSED_POINT_STEP;
        const std::vector<BoxCollider2D*> hits = GetScene().OverlapPoint(point);
        if (!hits.empty() && hits.front() == this)
            return point;
    }
    return std::nullopt;
}

void BoxCollider2D::VisitFields(FieldVisitor& v)
{
    v.Field("size", size);
    v.Field("offset", offset);
}

} // namespace engine
