#include "BoxCollider2D.h"
#include "Scene.h"
#include "SceneInternals.h"

#include <algorithm>

namespace engine {

namespace {

// A tween moves the node, or a node above it that carries it along.
bool IsMoving(const Node& node, const TweenSystem& tweens)
{
    for (const Node* at = &node; at; at = at->Parent())
        if (tweens.IsMoving(*at))
            return true;
    return false;
}

} // namespace

std::vector<BoxCollider2D*> Scene::OverlapPoint(Vec2 worldPoint) const
{
    struct Hit {
        BoxCollider2D* collider;
        float z;
        bool isMoving = false;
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
    for (Hit& hit : hits)
        hit.isMoving = IsMoving(hit.collider->GetNode(), tweens);

    // At rest before moving; then nearest first (more negative z), and at
    // equal depth the one drawn later (later in hierarchy order) on top.
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(),
        [](const Hit& a, const Hit& b) { return a.isMoving != b.isMoving ? !a.isMoving : a.z < b.z; });
    std::vector<BoxCollider2D*> answer;
    answer.reserve(hits.size());
    for (auto& hit : hits)
        answer.push_back(hit.collider);
    return answer;
}

} // namespace engine
