#pragma once

#include "Component.h"
#include "Vec3.h"

#include <optional>

namespace engine {

struct WorldTransform;

// A rectangle for the point-overlap query (Scene::OverlapPoint). Its size is
// `size` when set, otherwise its node's rectangle; both in the node's local
// units, centred on the node plus `offset`.
class BoxCollider2D : public Component {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 s) { size = s; }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 o) { offset = o; }
    // True when the world point lies inside the rectangle.
    bool Contains(Vec2 worldPoint) const;
    // The same, with the node's world transform already known (the scene's
    // overlap walk computes it on the way down).
    bool ContainsAt(Vec2 worldPoint, const WorldTransform& world) const;
    // A point of the rectangle at which this collider is the first one the
    // scene's overlap query answers: its centre when it is first there,
    // otherwise the grid point nearest the centre where it is, so a card half
    // under its neighbour is taken by the strip of it that shows, and a card
    // sliding over resting ones by its part over bare table. None when there
    // is no such point.
    std::optional<Vec2> ExposedPoint() const;

    void VisitFields(FieldVisitor& v) override;

private:
    struct Rectangle {
        Vec2 centre;
        Vec2 half;
    };
    Rectangle InWorld(const WorldTransform& world) const;

    Vec2 size;
    Vec2 offset;
};

} // namespace engine
