#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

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
    virtual void VisitFields(FieldVisitor&) { }
    // A fresh component of the same type with the same field values, for
    // Node::Clone. The default copies through VisitFields.
    virtual void CopyFieldsFrom(const Component& other);
    // An empty component of the same type (what Clone fills through
    // CopyFieldsFrom); ENGINE_COMPONENT provides it for every type that can be
    // built without arguments, nullptr otherwise.
    virtual std::unique_ptr<Component> CreateEmpty() const { return nullptr; }

    Node& GetNode() const { return *node; }
    Scene& GetScene() const;

private:
    friend class Node;
    Node* node = nullptr;
};

} // namespace engine

// Names a component type: `class Image : public Component { ENGINE_COMPONENT(Image) ... };`
#define ENGINE_COMPONENT(Name)                                                                                         \
public:                                                                                                                \
    static constexpr std::string_view kTypeName = #Name;                                                               \
    std::string_view TypeName() const override { return kTypeName; }                                                   \
    std::unique_ptr<::engine::Component> CreateEmpty() const override                                                  \
    {                                                                                                                  \
        if constexpr (std::is_default_constructible_v<Name>)                                                           \
            return std::make_unique<Name>();                                                                           \
        else                                                                                                           \
            return nullptr;                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
private:
