#pragma once

#include "Component.h"
#include "NodeHandle.h"
#include "Vec3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// One node of the scene tree: a name, a parent, ordered children, a local
// transform (position with depth z, rotation about z in degrees, scale), a
// rectangle size, an active flag and components.
//
// Nodes are owned by their parent (the scene root owns the top level) and are
// created only through Scene (CreateNode, Instantiate) or Clone. Structure
// changes that the game relies on mid-frame (SetParent, DetachChildren) take
// effect at once; Destroy is deferred to the end of the frame, and until then
// the node still reads as existing.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node(Scene& scene, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    Scene& GetScene() const { return scene; }
    NodeHandle Handle() { return NodeHandle(this); }

    // --- hierarchy -------------------------------------------------------
    Node* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    Node* Child(size_t index) const { return children[index].get(); }
    // Position of this node among its parent's children (0 for the root).
    size_t SiblingIndex() const;
    // The first direct child with this name, or nullptr.
    Node* FindChild(std::string_view childName) const;
    // A slash path below this node ("Scene/Game/Table"); each step is a child
    // name. An empty path answers this node. nullptr when a step is missing.
    Node* Find(std::string_view path) const;
    // The slash path from the scene root ("" for the root itself).
    std::string Path() const;

    // A node that a component binds by path once, at creation: like Find, but
    // a node the template lacks (an edited or damaged install) is a fault of
    // that template, thrown as TemplateError naming its file, this node and
    // the missing path, never a node pointer to nothing.
    Node& Require(std::string_view path) const;
    // The component of class T that a component binds on this node; thrown
    // like Require when the template left it out.
    template <class T> T& Require() const
    {
        if (T* found = GetComponent<T>())
            return *found;
        FailTemplate("no " + std::string(T::kTypeName) + " component");
    }
    // Throws TemplateError in the template loader's words:
    // "<file>: node "<path in the file>": <what>".
    [[noreturn]] void FailTemplate(const std::string& what) const;
    // The template or scene file that this node is the root of (set by the
    // template loader; empty for nodes made in code), which the faults that
    // Require finds below it name.
    void SetTemplateFile(std::string file) { templateFile = std::move(file); }

    // Re-parents this node, keeping its world position, rotation and scale,
    // and makes it the last child of newParent (nullptr means the scene root).
    void SetParent(Node* newParent);
    // Moves every child to the scene root at once, keeping world positions.
    void DetachChildren();

    // Deep copy (components with their fields, children) made as the last
    // child of this node's parent, with this node's local transform. Creation
    // steps of the copy's behaviours run inside the call.
    Node* Clone();

    // Marks this node and its subtree for removal at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return destroyPending; }

    // --- transform ---------------------------------------------------------
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position) { localPosition = position; }
    float LocalRotation() const { return localRotation; } // degrees, about z
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    float WorldRotation() const;
    Vec3 WorldScale() const;
    // World point of a point given in this node's local space.
    Vec3 LocalToWorld(Vec3 local) const;
    Vec3 WorldToLocal(Vec3 world) const;

    // The rectangle of the node in its local units (images, texts, drop
    // ranges and windows read it).
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { size = newSize; }

    // --- activity ----------------------------------------------------------
    bool ActiveSelf() const { return activeSelf; }
    void SetActive(bool active) { activeSelf = active; }
    bool ActiveInHierarchy() const;

    // Drawing only: a node with this flag is drawn after every other world
    // node (the card the player holds floats above the table).
    bool DrawOnTop() const { return drawOnTop; }
    void SetDrawOnTop(bool onTop) { drawOnTop = onTop; }

    // --- components --------------------------------------------------------
    // Adds a component; a behaviour's creation step runs inside the call.
    template <class T, class... Args> T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), CreationStep::Run);
        return raw;
    }
    template <class T> T* GetComponent() const
    {
        for (auto& component : components)
            if (auto* typed = dynamic_cast<T*>(component.get()))
                return typed;
        return nullptr;
    }
    // By registered type name ("Image", "GameManager").
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The engine's own component types on this node, as bits, so the walks of
    // every frame (drawing, overlap, hit test, animations) skip the nodes that
    // carry none of them without asking each component.
    enum class EngineKind : uint32_t {
        Image = 1,
        Text = 2,
        Button = 4,
        DragTrigger = 8,
        UiLayer = 16,
        BoxCollider2D = 32,
        Animation = 64,
    };
    bool Has(EngineKind kind) const { return (engineKinds & static_cast<uint32_t>(kind)) != 0; }

    enum class CreationStep { Run, Defer };
    // Used by the template loader, which runs creation steps once the whole
    // tree exists.
    void Attach(std::unique_ptr<Component> component, CreationStep step);

private:
    friend class Scene;

    // Clone's recursion: copies this subtree as the last child of `newParent`
    // and notes each original with its copy.
    Node* CopyUnder(Node& newParent, std::vector<std::pair<const Node*, Node*>>& copies) const;
    // Takes this node out of its parent's children and hands over its owner.
    std::shared_ptr<Node> Unlink();

    Scene& scene;
    std::string name;
    std::string templateFile;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition;
    float localRotation = 0.0f;
    Vec3 localScale { 1.0f, 1.0f, 1.0f };
    Vec2 size;
    bool activeSelf = true;
    bool drawOnTop = false;
    bool destroyPending = false;
    uint32_t engineKinds = 0;
};

} // namespace engine
