/*
 * Keeps the tree's parent links and child lists in step, finds nodes by slash path, and derives
 * world transforms by walking up the parents. Local values are what a node stores, so moving it to
 * another parent means measuring its world transform first and converting it back afterwards.
 * Destroy only queues the node with the scene, while Attach records a component here before
 * telling the scene about it.
 */
#include "Node.h"

#include "Behaviour.h"
#include "Diagnostics.h"
#include "Printable.h"
#include "Scene.h"
#include "TemplateError.h"
#include "WorldTransform.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace engine {

namespace {

// The engine type bits of a component, by its type name.
uint32_t EngineKindOf(const Component& component)
{
    static constexpr std::pair<std::string_view, Node::EngineKind> KINDS[] = {
        { "Image", Node::EngineKind::Image },
        { "Text", Node::EngineKind::Text },
        { "Button", Node::EngineKind::Button },
        { "DragTrigger", Node::EngineKind::DragTrigger },
        { "UiLayer", Node::EngineKind::UiLayer },
        { "BoxCollider2D", Node::EngineKind::BoxCollider2D },
        { "Animation", Node::EngineKind::Animation },
    };
    for (auto& [name, kind] : KINDS)
        if (component.TypeName() == name)
            return static_cast<uint32_t>(kind);
    // Components of other types set no bit, so Has answers false for them.
    return 0;
}

// A node counts as inside itself, which lets SetParent refuse a node as its own parent with the
// same test.
bool IsInside(const Node& node, const Node& ancestor)
{
    for (const Node* step = &node; step; step = step->Parent())
        if (step == &ancestor)
            return true;
    return false;
}

} // namespace

Node::Node(Scene& scene, std::string name)
    : scene(scene)
    , name(std::move(name))
{
}

Node::~Node() = default;

size_t Node::SiblingIndex() const
{
    if (!parent)
        return 0;
    auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return i;
    // Reached only if the parent's list lacked this node, which Unlink and SetParent avoid by
    // changing list and link together.
    return 0;
}

Node* Node::FindChild(std::string_view childName) const
{
    for (auto& child : children)
        if (child->name == childName)
            return child.get();
    return nullptr;
}

Node& Node::Require(std::string_view path) const
{
    if (Node* found = Find(path))
        return *found;
    FailTemplate("no node at path \"" + std::string(path) + "\"");
}

// The path is counted from the nearest template root above, as the loader
// counts it; a node made in code has no file and is named from the scene root.
void Node::FailTemplate(const std::string& what) const
{
    std::string path = name;
    const Node* step = this;
    // Stops at a node that carries a file, or just below the scene root. For "Label" in "Face" in
    // the template root "Card", the path grows from "Label" to "Face/Label" to "Card/Face/Label".
    for (; step->templateFile.empty() && step->parent && step->parent->parent; step = step->parent)
        path = step->parent->name + "/" + path;
    if (step->templateFile.empty())
        throw TemplateError(Printable("node \"" + Path() + "\": " + what));
    throw TemplateError(Printable(step->templateFile + ": node \"" + path + "\": " + what));
}

Node* Node::Find(std::string_view path) const
{
    const Node* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        // Without a slash the whole rest was the step, so the path becomes empty and the loop
        // ends. "Game/Table" gives the step "Game", then "Table"; a trailing slash changes
        // nothing.
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
        current = current->FindChild(step);
    }
    return const_cast<Node*>(current);
}

std::string Node::Path() const
{
    if (!parent)
        return "";
    std::string above = parent->Path();
    // The root's path is empty, so a top-level node gets its bare name and no leading slash.
    return above.empty() ? name : above + "/" + name;
}

void Node::SetParent(Node* newParent)
{
    if (!newParent)
        newParent = &scene.Root();
    // The root has no parent to leave, and a node moved below itself would form a loop cut off
    // from the root. Either request is logged and changes nothing.
    if (!parent || IsInside(*newParent, *this)) {
        std::cerr << Diagnostics::Prefix() << "cannot move node \"" << Path() << "\" below \"" << newParent->Path()
                  << "\"\n";
        return;
    }
    // Both transforms are read before the move, since they depend on the parent links that change
    // next.
    WorldTransform world = WorldTransform::Of(*this);
    WorldTransform above = WorldTransform::Of(*newParent);

    // Unlink finishes before the push, so moving to the same parent is allowed and just makes the
    // node the last child.
    newParent->children.push_back(Unlink());
    parent = newParent;

    // The node stays where it is on the screen: its world point, rotation and
    // scale are re-expressed relative to the new parent.
    localPosition = above.Invert(world.origin);
    // A world rotation of 90 under a parent at 30 becomes a local 60; likewise a world scale of 2
    // under a scale of 4 becomes 0.5. A parent scale of 0 cannot be divided by, so the world scale
    // is then taken as it is.
    localRotation = world.rotation - above.rotation;
    localScale.x = above.scale.x != 0.0f ? world.scale.x / above.scale.x : world.scale.x;
    localScale.y = above.scale.y != 0.0f ? world.scale.y / above.scale.y : world.scale.y;
}

std::shared_ptr<Node> Node::Unlink()
{
    auto& siblings = parent->children;
    auto self = std::find_if(siblings.begin(), siblings.end(), [&](auto& child) { return child.get() == this; });
    // The owner is moved out before the erase, which could otherwise delete this node in the
    // middle of its own method. The parent link still names the old parent until the caller sets
    // it.
    std::shared_ptr<Node> owner = std::move(*self);
    siblings.erase(self);
    return owner;
}

void Node::DetachChildren()
{
    // SetParent removes each child from the list, so the loop runs over a copy of the pointers.
    std::vector<Node*> moving;
    for (auto& child : children)
        moving.push_back(child.get());
    for (Node* child : moving)
        child->SetParent(nullptr);
}

void Node::Destroy()
{
    // The root cannot be destroyed, and a node already marked is not queued twice.
    if (!parent || destroyPending)
        return;
    destroyPending = true;
    scene.pendingDestroys.push_back(Handle());
}

Vec3 Node::WorldPosition() const { return WorldTransform::Of(*this).origin; }

void Node::SetWorldPosition(Vec3 position)
{
    localPosition = parent ? WorldTransform::Of(*parent).Invert(position) : position;
}

float Node::WorldRotation() const { return WorldTransform::Of(*this).rotation; }

Vec3 Node::WorldScale() const
{
    WorldTransform world = WorldTransform::Of(*this);
    float z = localScale.z;
    // Depth scale is the plain product up the chain: 2 here, 0.5 and 3 above give 3.
    for (const Node* step = parent; step; step = step->parent)
        z *= step->localScale.z;
    return { world.scale.x, world.scale.y, z };
}

Vec3 Node::LocalToWorld(Vec3 local) const { return WorldTransform::Of(*this).Apply(local); }

Vec3 Node::WorldToLocal(Vec3 world) const { return WorldTransform::Of(*this).Invert(world); }

bool Node::ActiveInHierarchy() const
{
    for (const Node* step = this; step; step = step->parent)
        if (!step->activeSelf)
            return false;
    return true;
}

Component* Node::GetComponent(std::string_view typeName) const
{
    for (auto& component : components)
        if (component->TypeName() == typeName)
            return component.get();
    return nullptr;
}

void Node::Attach(std::unique_ptr<Component> component, CreationStep step)
{
    Component& attached = *component;
    // The owner and type bits are set and the component is listed before the scene hears of it,
    // because its creation step may run inside that call and look at its node. The reference stays
    // good, since moving the pointer does not move the component.
    attached.node = this;
    engineKinds |= EngineKindOf(attached);
    components.push_back(std::move(component));
    scene.OnComponentAttached(attached, step);
}

} // namespace engine
