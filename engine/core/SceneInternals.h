#pragma once

#include "Behaviour.h"
#include "Scene.h"
#include "WorldTransform.h"

#include <vector>

namespace engine {

class Button;
class DragTrigger;
class Image;
class Text;

// The scene's own bookkeeping, shared by its source files only.

// A behaviour in creation order. The handle tells whether its node (and so
// the behaviour itself) still exists; entries of gone nodes are dropped at
// the end of the frame.
struct Scene::BehaviourEntry {
    Behaviour* behaviour;
    NodeHandle node;
    bool started = false;
};

// The one pointer's press: the button or drag trigger it went down on, where,
// and whether the drag has begun.
struct Scene::PointerTracker {
    NodeHandle buttonNode;
    NodeHandle dragNode;
    Vec2 pressPoint;
    bool dragging = false;
};

// Visits every node that is active in the hierarchy, parents first, children
// in order, with its world transform. `visit(node, world, context)` answers
// the context its children see (the interface layer they belong to, ...).
template <class Context, class Visit>
void WalkActive(const Node& node, const WorldTransform& parentWorld, const Context& context, Visit& visit)
{
    if (!node.ActiveSelf())
        return;
    WorldTransform world = WorldTransform::Child(parentWorld, node);
    Context inner = visit(node, world, context);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        WalkActive(*node.Child(i), world, inner, visit);
}

// The engine's own components are recognised by type name rather than by
// dynamic_cast: the walks of every frame ask every node for them, and the
// name test costs a fraction of the cast.
template <class T> T* EngineComponent(Component& component)
{
    return component.TypeName() == T::kTypeName ? static_cast<T*>(&component) : nullptr;
}
template <class T> T* FindEngineComponent(const Node& node)
{
    for (auto& component : node.Components())
        if (T* found = EngineComponent<T>(*component))
            return found;
    return nullptr;
}

// An image or text found by the drawing walk, with what drawing and the hit
// test need to know about it.
struct SceneElement {
    const Node* node;
    const Image* image; // one of the two is set
    const Text* text;
    WorldTransform world;
    Vec2 animationOffset;
    float animationScale = 1.0f;
    float animationRotation = 0.0f;
    bool onTop = false;

    // The node's rectangle in the world (rotation ignored).
    bool Contains(Vec2 worldPoint) const;
    bool TakesInput() const;
};

// The images and texts of the scene: world ones in hierarchy order, and
// interface layers in ascending sort order, each with its elements in
// hierarchy order.
struct SceneElements {
    struct Layer {
        int sortOrder;
        std::vector<SceneElement> elements;
    };
    std::vector<SceneElement> world;
    std::vector<Layer> layers;

    static SceneElements Collect(const Node& root);
};

} // namespace engine
