/*
 * Finds the box colliders under a world point by walking the active nodes, then orders them by the
 * depth of their nodes. The returned pointers are not owned and hold only while those components
 * exist.
 */
#include "BoxCollider2D.h"
#include "Scene.h"
#include "SceneInternals.h"

#include <algorithm>

namespace engine {

std::vector<BoxCollider2D*> Scene::OverlapPoint(Vec2 worldPoint) const
{
    struct Hit {
        BoxCollider2D* collider;
        float z;
    };
    std::vector<Hit> hits;
    auto visit = [&](const Node& node, const WorldTransform& world, int) {
        if (node.Has(Node::EngineKind::BoxCollider2D))
            for (auto& component : node.Components())
                if (auto* collider = EngineComponent<BoxCollider2D>(*component);
                    collider && collider->ContainsAt(worldPoint, world))
                    hits.push_back(Hit { collider, world.origin.z });
        return 0;
    };
    WalkActive(*root, WorldTransform {}, 0, visit);

    // Nearest first: more negative z; at equal depth the one drawn later
    // (later in hierarchy order) lies on top.
    std::reverse(hits.begin(), hits.end());
    // The sort must be stable to keep the reversed order among equals: A at 0, B at -1 and C at 0
    // reverse to C, B, A and end as B, C, A.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.z < b.z; });
    std::vector<BoxCollider2D*> nearestFirst;
    nearestFirst.reserve(hits.size());
    for (auto& hit : hits)
        nearestFirst.push_back(hit.collider);
    return nearestFirst;
}

} // namespace engine
