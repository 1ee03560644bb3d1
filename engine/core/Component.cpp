#include "Component.h"

#include "FieldVisitor.h"
#include "Node.h"

#include <variant>

namespace engine {

namespace {

// Copies fields by name from one component to another of the same type:
// the first pass reads every field of the original, the second writes the
// values into the copy. Matching by name (not by order) lets a component
// list some fields only for the inspector.
class FieldCopier : public FieldVisitor {
public:
    bool Writing() const override { return writing; }
    void Field(std::string_view name, bool& value) override { Take(name, value); }
    void Field(std::string_view name, int& value) override { Take(name, value); }
    void Field(std::string_view name, float& value) override { Take(name, value); }
    void Field(std::string_view name, double& value) override { Take(name, value); }
    void Field(std::string_view name, std::string& value) override { Take(name, value); }
    void Field(std::string_view name, Vec2& value) override { Take(name, value); }
    void Field(std::string_view name, Vec3& value) override { Take(name, value); }
    void Field(std::string_view name, Color& value) override { Take(name, value); }
    void Field(std::string_view name, NodeHandle& value) override { Take(name, value); }
    void Field(std::string_view name, std::vector<int>& value) override { Take(name, value); }
    void Field(std::string_view name, std::vector<std::string>& value) override { Take(name, value); }
    void Field(std::string_view name, std::vector<NodeHandle>& value) override { Take(name, value); }
    void EnumField(std::string_view name, int& value, std::span<const std::string_view>) override { Take(name, value); }

    void StartWriting() { writing = true; }

private:
    using Value = std::variant<bool, int, float, double, std::string, Vec2, Vec3, Color, NodeHandle, std::vector<int>,
        std::vector<std::string>, std::vector<NodeHandle>>;

    template <class T> void Take(std::string_view name, T& value)
    {
        if (!writing) {
            values.emplace_back(std::string(name), value);
            return;
        }
        for (auto& [key, stored] : values)
            if (key == name) {
                if (auto* typed = std::get_if<T>(&stored))
                    value = *typed;
                return;
            }
    }

    bool writing = false;
    std::vector<std::pair<std::string, Value>> values;
};

} // namespace

void Component::CopyFieldsFrom(const Component& other)
{
    FieldCopier copier;
    // Reading does not change the original; VisitFields is simply not const.
    const_cast<Component&>(other).VisitFields(copier);
    copier.StartWriting();
    VisitFields(copier);
}

Scene& Component::GetScene() const { return node->GetScene(); }

} // namespace engine
