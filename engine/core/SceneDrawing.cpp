#include "Animation.h"
#include "Button.h"
#include "Image.h"
#include "Scene.h"
#include "SceneInternals.h"
#include "Text.h"
#include "UiLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// What a node passes down to its subtree while the elements are gathered.
struct ElementContext {
    int layer = -1; // index into SceneElements::layers; -1 for the world
    bool onTop = false;
    Vec2 animationOffset;
    float animationScale = 1.0f;
    float animationRotation = 0.0f;
};

void AddAnimations(const Node& node, ElementContext& context)
{
    for (auto& component : node.Components())
        if (auto* animation = dynamic_cast<const Animation*>(component.get())) {
            context.animationOffset = context.animationOffset + animation->Offset();
            context.animationScale *= animation->ScaleFactor();
            context.animationRotation += animation->RotationOffset();
        }
}

DrawItem ItemOf(const SceneElement& element)
{
    DrawItem item;
    item.center = Vec2 { element.world.origin.x, element.world.origin.y } + element.animationOffset;
    Vec2 size = element.node->Size();
    item.size = { size.x * element.world.scale.x * element.animationScale,
        size.y * element.world.scale.y * element.animationScale };
    item.rotation = element.world.rotation + element.animationRotation;
    if (auto* image = dynamic_cast<const Image*>(element.component)) {
        item.kind = DrawItem::Kind::Picture;
        item.picture = image->PicturePath();
        item.color = image->GetColor();
        // A button held down shows itself pressed.
        auto* button = element.node->Has(Node::EngineKind::Button) ? element.node->GetComponent<Button>() : nullptr;
        if (button && button->IsPressed()) {
            item.color.r *= 0.8f;
            item.color.g *= 0.8f;
            item.color.b *= 0.8f;
        }
    } else if (auto* text = dynamic_cast<const Text*>(element.component)) {
        item.kind = DrawItem::Kind::Label;
        item.text = text->GetText();
        item.color = text->GetColor();
        item.fontSize = text->FontSize() * std::abs(element.world.scale.y) * element.animationScale;
        item.align = text->Alignment();
    }
    return item;
}

bool IsDrawn(const SceneElement& element)
{
    auto* text = dynamic_cast<const Text*>(element.component);
    return !text || !text->GetText().empty();
}

} // namespace

bool SceneElement::Contains(Vec2 worldPoint) const
{
    Vec2 size = node->Size();
    float halfWidth = std::abs(size.x * world.scale.x) * 0.5f;
    float halfHeight = std::abs(size.y * world.scale.y) * 0.5f;
    return std::abs(worldPoint.x - world.origin.x) <= halfWidth
        && std::abs(worldPoint.y - world.origin.y) <= halfHeight;
}

bool SceneElement::TakesInput() const
{
    if (auto* image = dynamic_cast<const Image*>(component))
        return image->TakesInput();
    return static_cast<const Text*>(component)->TakesInput();
}

SceneElements SceneElements::Collect(const Node& root)
{
    SceneElements found;
    auto visit = [&](const Node& node, const WorldTransform& world, const ElementContext& outer) {
        ElementContext context = outer;
        constexpr uint32_t RELEVANT = static_cast<uint32_t>(Node::EngineKind::Image)
            | static_cast<uint32_t>(Node::EngineKind::Text) | static_cast<uint32_t>(Node::EngineKind::UiLayer)
            | static_cast<uint32_t>(Node::EngineKind::Animation);
        if (!node.Has(static_cast<Node::EngineKind>(RELEVANT)) && !node.DrawOnTop())
            return context;
        if (auto* layer = node.Has(Node::EngineKind::UiLayer) ? node.GetComponent<UiLayer>() : nullptr) {
            context.layer = static_cast<int>(found.layers.size());
            found.layers.push_back(Layer { layer->SortOrder(), {} });
        }
        context.onTop = context.onTop || node.DrawOnTop();
        if (node.Has(Node::EngineKind::Animation))
            AddAnimations(node, context);
        auto& into = context.layer < 0 ? found.world : found.layers[context.layer].elements;
        for (auto& component : node.Components())
            if (dynamic_cast<const Image*>(component.get()) || dynamic_cast<const Text*>(component.get()))
                into.push_back(SceneElement { &node, component.get(), world, context.animationOffset,
                    context.animationScale, context.animationRotation, context.onTop });
        return context;
    };
    WalkActive(root, WorldTransform {}, ElementContext {}, visit);
    std::stable_sort(found.layers.begin(), found.layers.end(),
        [](const Layer& a, const Layer& b) { return a.sortOrder < b.sortOrder; });
    return found;
}

DrawList Scene::BuildDrawList() const
{
    SceneElements elements = SceneElements::Collect(*root);
    // World items far to near (more negative z is nearer, so drawn later),
    // ties in hierarchy order; the held card and its kind above them all.
    std::stable_sort(elements.world.begin(), elements.world.end(), [](const SceneElement& a, const SceneElement& b) {
        if (a.onTop != b.onTop)
            return b.onTop;
        return a.world.origin.z > b.world.origin.z;
    });

    DrawList list;
    list.cameraHalfHeight = camera.OrthographicSize();
    list.cameraPosition = camera.Position();
    list.items.reserve(elements.world.size());
    for (auto& element : elements.world)
        if (IsDrawn(element))
            list.items.push_back(ItemOf(element));
    for (auto& layer : elements.layers)
        for (auto& element : layer.elements)
            if (IsDrawn(element))
                list.items.push_back(ItemOf(element));
    return list;
}

} // namespace engine
