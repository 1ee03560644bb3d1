/*
 * Turns nodes, component fields and the camera into JSON values. DumpNode recurses through a
 * subtree, inactive nodes included, and gives each component a short summary. Components instead
 * sends a FieldsToJson visitor through every component's VisitFields, groups the resulting objects
 * by type name, then adds the camera and the registered holders. Both share the helpers that shape
 * numbers, vectors and node references, so a value looks the same in either output.
 */
#include "SceneJson.h"

#include "FieldVisitor.h"
#include "FloatChars.h"
#include "Image.h"
#include "Node.h"
#include "Scene.h"
#include "Text.h"

#include <nlohmann/json.hpp>

#include <map>

namespace engine {

using nlohmann::json;

namespace {

// A float as its shortest decimal form (0.15, not 0.15000000596046448),
// so the runner's JSON reads as the game wrote it.
json Number(float value)
{
    char text[32];
    auto [end, error] = FloatToChars(std::begin(text), std::end(text), value);
    // If the text form fails, the float itself is returned, widened to double with its extra
    // digits.
    if (error != std::errc {})
        return value;
    return std::stod(std::string(text, end));
}

json Array(Vec2 v) { return json::array({ Number(v.x), Number(v.y) }); }
json Array(Vec3 v) { return json::array({ Number(v.x), Number(v.y), Number(v.z) }); }
json Array(Color c) { return json::array({ Number(c.r), Number(c.g), Number(c.b), Number(c.a) }); }
// A node is written as its path, and a handle whose node is gone as null.
json Reference(const NodeHandle& handle)
{
    Node* node = handle.Get();
    return node ? json(node->Path()) : json(nullptr);
}

// Reads every field a component lists into one JSON object.
class FieldsToJson : public FieldVisitor {
public:
    // Starts as an empty object, so a component that lists no fields yields {} rather than null.
    json fields = json::object();

    // Tells VisitFields that values are being read. The Field overloads take mutable references,
    // but none of them assigns through its reference.
    bool Writing() const override { return false; }
    void Field(std::string_view name, bool& value) override { Put(name, value); }
    void Field(std::string_view name, int& value) override { Put(name, value); }
    void Field(std::string_view name, float& value) override { Put(name, Number(value)); }
    void Field(std::string_view name, double& value) override { Put(name, value); }
    void Field(std::string_view name, std::string& value) override { Put(name, value); }
    void Field(std::string_view name, Vec2& value) override { Put(name, Array(value)); }
    void Field(std::string_view name, Vec3& value) override { Put(name, Array(value)); }
    void Field(std::string_view name, Color& value) override { Put(name, Array(value)); }
    void Field(std::string_view name, NodeHandle& value) override { Put(name, Reference(value)); }
    void Field(std::string_view name, std::vector<int>& value) override { Put(name, value); }
    void Field(std::string_view name, std::vector<std::string>& value) override { Put(name, value); }
    void Field(std::string_view name, std::vector<NodeHandle>& value) override
    {
        json list = json::array();
        // Dead handles stay in the list as null, so the positions still match the component's own
        // vector.
        for (auto& handle : value)
            list.push_back(Reference(handle));
        Put(name, std::move(list));
    }
    void EnumField(std::string_view name, int& value, std::span<const std::string_view> names) override
    {
        // The range check comes before the lookup: with three names, 2 gives the last name, while
        // 3 or -1 is written as the plain number.
        if (value >= 0 && static_cast<size_t>(value) < names.size())
            Put(name, std::string(names[value]));
        else
            Put(name, value);
    }

private:
    // A field name listed twice keeps only its last value.
    void Put(std::string_view name, json value) { fields[std::string(name)] = std::move(value); }
};

json ComponentSummary(const Component& component)
{
    json summary { { "type", std::string(component.TypeName()) } };
    if (auto* image = dynamic_cast<const Image*>(&component)) {
        summary["picture"] = image->PicturePath();
        summary["color"] = Array(image->GetColor());
    } else if (auto* text = dynamic_cast<const Text*>(&component)) {
        summary["text"] = text->GetText();
    }
    return summary;
}

} // namespace

json SceneJson::DumpNode(const Node& node)
{
    Vec2 size = node.Size();
    json dump {
        { "name", node.Name() },
        { "active", node.ActiveSelf() },
        { "activeInHierarchy", node.ActiveInHierarchy() },
        { "position", Array(node.LocalPosition()) },
        { "world", Array(node.WorldPosition()) },
        { "size", Array(size) },
    };
    // Explicit arrays make a node without components or children show [] rather than null.
    json components = json::array();
    for (auto& component : node.Components())
        components.push_back(ComponentSummary(*component));
    dump["components"] = std::move(components);
    json children = json::array();
    for (size_t i = 0; i < node.ChildCount(); ++i)
        children.push_back(DumpNode(*node.Child(i)));
    dump["children"] = std::move(children);
    return dump;
}

json SceneJson::Components(Scene& scene)
{
    // A class with several live instances lists them in an array, in
    // hierarchy order.
    std::map<std::string, std::vector<json>> byClass;
    scene.VisitComponents([&](Component& component) {
        FieldsToJson reader;
        component.VisitFields(reader);
        // The entry is created by the same statement that fills it, so no class has an empty list
        // when the loop below picks its form.
        byClass[std::string(component.TypeName())].push_back(std::move(reader.fields));
    });
    json all = json::object();
    // One instance becomes a plain object and two become an array of two, so a reader of this JSON
    // must accept both forms for the same class.
    for (auto& [name, instances] : byClass)
        all[name] = instances.size() == 1 ? std::move(instances.front()) : json(std::move(instances));

    const Camera& camera = scene.MainCamera();
    // Written after the components and before the holders. All share one set of keys, so on an
    // equal name the later entry replaces the earlier one.
    all["Camera"]
        = { { "orthographicSize", Number(camera.OrthographicSize()) }, { "position", Array(camera.Position()) } };
    scene.VisitInspectables([&](const std::string& name, const std::function<void(FieldVisitor&)>& visit) {
        FieldsToJson reader;
        visit(reader);
        all[name] = std::move(reader.fields);
    });
    return all;
}

} // namespace engine
