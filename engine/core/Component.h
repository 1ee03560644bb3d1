#pragma once

#include <string_view>

namespace engine {

class FieldVisitor;
class Node;
class Scene;

// Something attached to a node: a picture, a label, a collider, a sound
// source, or a behaviour with game code. Every concrete component names its
// type once with ENGINE_COMPONENT(Name); that name is what templates, the
// registry and the inspector use.
class Component {
public:
    virtual ~Component() = default;

    virtual std::string_view TypeName() const = 0;
    // Lists the fields that templates may set and the inspector prints.
    virtual void VisitFields(FieldVisitor&) {}
    // A fresh component of the same type with the same field values, for
    // Node::Clone. The default copies through VisitFields.
    virtual void CopyFieldsFrom(const Component& other);

    Node& GetNode() const { return *node; }
    Scene& GetScene() const;

private:
    friend class Node;
    Node* node = nullptr;
};

} // namespace engine

// Names a component type: `class Image : public Component { ENGINE_COMPONENT(Image) ... };`
#define ENGINE_COMPONENT(Name)                                                                     \
public:                                                                                            \
    static constexpr std::string_view kTypeName = #Name;                                           \
    std::string_view TypeName() const override { return kTypeName; }                               \
                                                                                                   \
private:
