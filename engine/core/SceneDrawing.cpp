/*
 * Turns the live node tree into a flat list of draw items, ordered back to front. Collect walks
 * the active nodes and records each image and text with its world transform and the animation
 * gathered on the way down. BuildDrawList then sorts the world elements by depth, puts the
 * interface layers after them and converts what is left through ItemOf. Animation enters only in
 * ItemOf, so Contains tests the rectangle where the node stands without it.
 */
#include "Animation.h"
#include "Button.h"
#include "Image.h"
#include "Scene.h"
#include "SceneInternals.h"
#include "Text.h"
#include "UiLayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// Collect hands this whole mask to a single Has call, which relies on Has answering true when any
// one of the bits is set. A new component kind that Collect acts on must be added here, or nodes
// carrying only that kind are passed over.
constexpr uint32_t DRAWING_KINDS = static_cast<uint32_t>(Node::EngineKind::Image)
    | static_cast<uint32_t>(Node::EngineKind::Text) | static_cast<uint32_t>(Node::EngineKind::UiLayer)
    | static_cast<uint32_t>(Node::EngineKind::Animation);

void AddAnimations(const Node& node, ElementContext& context)
{
    for (auto& component : node.Components())
        if (auto* animation = EngineComponent<Animation>(*component)) {
            // Offsets and rotations add up down the tree while scales multiply: a factor of 2 on a
            // parent and 0.5 on its child leave the child at 1.
            context.animationOffset = context.animationOffset + animation->Offset();
            context.animationScale *= animation->ScaleFactor();
            context.animationRotation += animation->RotationOffset();
        }
}

DrawItem ItemOf(const SceneElement& element)
{
    DrawItem item;
    // Only the offset moves the centre. A parent's animated scale or rotation changes a child's
    // size and angle in place, without spreading or swinging the child around the parent.
    item.center = Vec2 { element.world.origin.x, element.world.origin.y } + element.animationOffset;
    Vec2 size = element.node->Size();
    item.size = { size.x * element.world.scale.x * element.animationScale,
        size.y * element.world.scale.y * element.animationScale };
    item.rotation = element.world.rotation + element.animationRotation;
    if (element.image) {
        item.kind = DrawItem::Kind::Picture;
        item.picture = element.image->PicturePath();
        item.color = element.image->GetColor();
        // A button held down shows itself pressed.
        auto* button
            = element.node->Has(Node::EngineKind::Button) ? FindEngineComponent<Button>(*element.node) : nullptr;
        if (button && button->IsPressed()) {
            // Darkens only the picture on the button's own node (a channel of 1.0 becomes 0.8);
            // alpha is kept.
            item.color.r *= 0.8f;
            item.color.g *= 0.8f;
            item.color.b *= 0.8f;
        }
    } else {
        item.kind = DrawItem::Kind::Label;
        item.text = element.text->GetText();
        item.color = element.text->GetColor();
        // The absolute value keeps a mirrored node's font size positive: size 20 at a y scale of
        // -1.5 gives 30.
        item.fontSize = element.text->FontSize() * std::abs(element.world.scale.y) * element.animationScale;
        item.align = element.text->Alignment();
    }
    return item;
}

// The image is tested first because text is null for image elements. An empty text stays among the
// collected elements and is dropped only from the draw list.
bool IsDrawn(const SceneElement& element) { return element.image || !element.text->GetText().empty(); }

void AddItems(const std::vector<SceneElement>& elements, DrawList& list)
{
    for (auto& element : elements)
        if (IsDrawn(element))
            list.items.push_back(ItemOf(element));
}

} // namespace

bool SceneElement::Contains(Vec2 worldPoint) const
{
    Vec2 size = node->Size();
    // Mirrored nodes have negative scales, hence the absolute value: width 4 at scale -0.5 gives a
    // half width of 1. Points exactly on the border count as inside.
    float halfWidth = std::abs(size.x * world.scale.x) * 0.5f;
    float halfHeight = std::abs(size.y * world.scale.y) * 0.5f;
    return std::abs(worldPoint.x - world.origin.x) <= halfWidth
        && std::abs(worldPoint.y - world.origin.y) <= halfHeight;
}

bool SceneElement::TakesInput() const { return image ? image->TakesInput() : text->TakesInput(); }

SceneElements SceneElements::Collect(const Node& root)
{
    SceneElements found;
    auto visit = [&](const Node& node, const WorldTransform& world, const ElementContext& outer) {
        ElementContext context = outer;
        // Returning the context unchanged lets children of a plain node still inherit its layer,
        // animation and on-top state. DrawOnTop is asked too because a node without drawing
        // components can still raise its whole subtree.
        if (!node.Has(static_cast<Node::EngineKind>(DRAWING_KINDS)) && !node.DrawOnTop())
            return context;
        if (auto* layer = node.Has(Node::EngineKind::UiLayer) ? FindEngineComponent<UiLayer>(node) : nullptr) {
            // Layers are only appended during the walk, so this index stays valid until the sort
            // below, which must therefore wait for the walk to end. A nested layer gets its own
            // slot and takes its subtree out of the outer one.
            context.layer = static_cast<int>(found.layers.size());
            found.layers.push_back(Layer { layer->SortOrder(), {} });
        }
        context.onTop = context.onTop || node.DrawOnTop();
        if (node.Has(Node::EngineKind::Animation))
            AddAnimations(node, context);
        auto& into = context.layer < 0 ? found.world : found.layers[context.layer].elements;
        for (auto& component : node.Components()) {
            const Image* image = EngineComponent<Image>(*component);
            const Text* text = image ? nullptr : EngineComponent<Text>(*component);
            if (image || text)
                into.push_back(SceneElement { &node, image, text, world, context.animationOffset,
                    context.animationScale, context.animationRotation, context.onTop });
        }
        return context;
    };
    found.world.reserve(64);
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
    // Indices are sorted, not the elements themselves.
    std::vector<uint32_t> order(elements.world.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t i, uint32_t j) {
        const SceneElement& a = elements.world[i];
        const SceneElement& b = elements.world[j];
        // On-top elements go last whatever their depth. With z values 5, -1 and 0, where the 5 is
        // on top, the order becomes 0, -1, 5.
        if (a.onTop != b.onTop)
            return b.onTop;
        return a.world.origin.z > b.world.origin.z;
    });

    DrawList list;
    list.cameraHalfHeight = camera.OrthographicSize();
    list.cameraPosition = camera.Position();
    list.items.reserve(elements.world.size() + 32);
    for (uint32_t i : order)
        if (IsDrawn(elements.world[i]))
            list.items.push_back(ItemOf(elements.world[i]));
    for (auto& layer : elements.layers)
        AddItems(layer.elements, list);
    return list;
}

} // namespace engine
