#include "Button.h"
#include "DragTrigger.h"
#include "Scene.h"
#include "SceneInternals.h"

#include <cmath>

namespace engine {

namespace {

// Screen pixels the pointer must travel from the press before a drag begins.
constexpr float DRAG_THRESHOLD = 10.0f;

// The node of the nearest button or drag trigger at or above the topmost
// interface element under the point, or nullptr. Elements that take input
// block whatever lies beneath them, whether or not they can be pressed.
const Node* PressTarget(const SceneElements& elements, Vec2 worldPoint)
{
    const SceneElement* topmost = nullptr;
    for (auto& layer : elements.layers)
        for (auto& element : layer.elements)
            if (element.TakesInput() && element.Contains(worldPoint))
                topmost = &element;
    if (!topmost)
        return nullptr;
    for (const Node* node = topmost->node; node; node = node->Parent())
        if (node->Has(Node::EngineKind::Button) || node->Has(Node::EngineKind::DragTrigger))
            return node;
    return nullptr;
}

Vec2 WorldPoint(const Camera& camera, Vec2 screen)
{
    Vec3 world = camera.ScreenToWorld(screen);
    return { world.x, world.y };
}

Button* ButtonOn(const NodeHandle& handle)
{
    Node* node = handle.Get();
    return node && node->ActiveInHierarchy() ? FindEngineComponent<Button>(*node) : nullptr;
}

void Unpress(const NodeHandle& handle)
{
    if (Node* node = handle.Get())
        if (auto* button = FindEngineComponent<Button>(*node))
            button->SetPressed(false);
}

DragTrigger* DragTriggerOn(const NodeHandle& handle)
{
    Node* node = handle.Get();
    return node && node->ActiveInHierarchy() ? FindEngineComponent<DragTrigger>(*node) : nullptr;
}

} // namespace

// The hit test's elements are gathered only when some button is shown at
// all: during play there is none, and the walk alone is cheap.
std::vector<Node*> Scene::ReachableButtons() const
{
    std::vector<std::pair<Node*, Vec2>> shown;
    auto visit = [&](const Node& node, const WorldTransform& world, int) {
        const Button* button = node.Has(Node::EngineKind::Button) ? FindEngineComponent<Button>(node) : nullptr;
        if (button && button->Interactable())
            shown.emplace_back(const_cast<Node*>(&node), Vec2 { world.origin.x, world.origin.y });
        return 0;
    };
    WalkActive(*root, WorldTransform {}, 0, visit);
    std::vector<Node*> reachable;
    if (shown.empty())
        return reachable;
    const SceneElements elements = SceneElements::Collect(*root);
    for (const auto& [node, centre] : shown)
        if (PressTarget(elements, centre) == node)
            reachable.push_back(node);
    return reachable;
}

void Scene::DeliverPointer()
{
    PointerTracker& press = *pointer;
    if (input.wentDown) {
        // A press whose release was never seen (the window lost the pointer)
        // ends here.
        Unpress(press.buttonNode);
        press = PointerTracker {};
        if (const Node* target = PressTarget(SceneElements::Collect(*root), WorldPoint(camera, input.pointer))) {
            Node* node = const_cast<Node*>(target);
            if (auto* button = FindEngineComponent<Button>(*node); button && button->Interactable()) {
                button->SetPressed(true);
                press.buttonNode = node;
            }
            if (FindEngineComponent<DragTrigger>(*node)) {
                press.dragNode = node;
                press.pressPoint = input.pointer;
            }
        }
    }

    if (DragTrigger* trigger = DragTriggerOn(press.dragNode)) {
        PointerEvent event { input.pointer, input.pointerDelta };
        Vec2 travelled = input.pointer - press.pressPoint;
        bool moved = input.pointerDelta.x != 0.0f || input.pointerDelta.y != 0.0f;
        if (!press.dragging && std::hypot(travelled.x, travelled.y) >= DRAG_THRESHOLD) {
            press.dragging = true;
            trigger->Deliver(DragEventKind::BeginDrag, event);
            trigger->Deliver(DragEventKind::Drag, event);
        } else if (press.dragging && moved) {
            trigger->Deliver(DragEventKind::Drag, event);
        }
    }

    if (!input.released)
        return;
    PointerTracker ended = press;
    press = PointerTracker {};
    Unpress(ended.buttonNode);
    if (Button* button = ButtonOn(ended.buttonNode)) {
        const Node* target = PressTarget(SceneElements::Collect(*root), WorldPoint(camera, input.pointer));
        if (target == ended.buttonNode.Get() && button->Interactable())
            button->Click();
    }
    if (DragTrigger* trigger = DragTriggerOn(ended.dragNode); trigger && ended.dragging)
        trigger->Deliver(DragEventKind::EndDrag, PointerEvent { input.pointer, input.pointerDelta });
}

} // namespace engine
