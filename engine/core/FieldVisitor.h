#pragma once

#include "Color.h"
#include "NodeHandle.h"
#include "Vec3.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One list of a component's fields serves two readers: the template loader
// writes the fields a template sets, and the inspector reads every field for
// the scenario runner's `state`. A component lists its fields once, by their
// own names, in VisitFields:
//
//     void VisitFields(FieldVisitor& v) override {
//         v.Field("isDebug", isDebug);
//         v.Enum("state", state, kStateNames);
//     }
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True for the template loader (fields may change), false for the
    // inspector (fields are only read).
    virtual bool Writing() const = 0;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vec2& value) = 0;
    virtual void Field(std::string_view name, Vec3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    // A node reference: a slash path in templates and in `state` (from the
    // template root when loading, from the scene root when inspecting).
    virtual void Field(std::string_view name, NodeHandle& value) = 0;
    virtual void Field(std::string_view name, std::vector<int>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void Field(std::string_view name, std::vector<NodeHandle>& value) = 0;
    // An enumeration, printed and read by name; names[i] is the name of value i.
    virtual void EnumField(std::string_view name, int& value, std::span<const std::string_view> names) = 0;

    template <class E> void Enum(std::string_view name, E& value, std::span<const std::string_view> names)
    {
        int raw = static_cast<int>(value);
        EnumField(name, raw, names);
        value = static_cast<E>(raw);
    }
};

} // namespace engine
