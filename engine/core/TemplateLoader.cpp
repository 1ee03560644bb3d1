/*
 * Turns parsed JSON into nodes and components under a parent node, either as one template or as a
 * whole scene file with overrides. A builder walks the tree depth first, creating each node before
 * its components and children, while a field visitor copies JSON values into the component fields.
 * Node references cannot be looked up while the tree is still growing, so they collect in one list
 * for the whole build and are resolved at the end, after the overrides. Refused input throws
 * TemplateError, and the two entry points remove the nodes they added before passing it on.
 */
#include "TemplateLoader.h"

#include "ComponentRegistry.h"
#include "FieldVisitor.h"
#include "Node.h"
#include "Printable.h"
#include "Scene.h"
#include "TemplateError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace engine {

using nlohmann::json;

namespace {

// What went wrong where: the loader's messages all read
// "<file>: node "<path>": <what>", and quote the file's own names, keys and
// values, which a damaged file may fill with anything.
struct Where {
    std::string fileName;
    std::string nodePath;

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw TemplateError(Printable(fileName + ": node \"" + nodePath + "\": " + what));
    }
};

// A node-reference field waiting for the whole tree: it is resolved once
// every node of the template (or scene) exists.
struct Reference {
    // Points straight into a component, so the field must keep its address until ResolveReferences
    // writes to it.
    NodeHandle* field;
    std::string path;
    // Kept by value, because the Where it is copied from is a local of BuildNode or ApplyOverrides
    // and is gone or changed by the time the path is resolved.
    Where where;
};

float Number(const json& value, const Where& where, std::string_view name)
{
    if (!value.is_number())
        where.Fail("field \"" + std::string(name) + "\" must be a number");
    return value.get<float>();
}

// [x, y] or [x, y, z]: the components given, the rest from `fallback`.
Vec3 Vector(const json& value, size_t least, Vec3 fallback, const Where& where, std::string_view name)
{
    if (!value.is_array() || value.size() < least || value.size() > 3)
        where.Fail("field \"" + std::string(name) + "\" must be an array of " + std::to_string(least)
            + (least < 3 ? " or 3" : "") + " numbers");
    float parts[3] = { fallback.x, fallback.y, fallback.z };
    for (size_t i = 0; i < value.size(); ++i)
        parts[i] = Number(value[i], where, name);
    return { parts[0], parts[1], parts[2] };
}

// Sets a component's fields from a template object, by the names that the
// component's VisitFields lists; keys it does not list are errors, so a
// misspelt field fails at load instead of being ignored.
class TemplateFieldWriter : public FieldVisitor {
public:
    TemplateFieldWriter(const json& fields, const Where& where, std::vector<Reference>& references)
        : fields(fields)
        , where(where)
        , references(references)
    {
    }

    // Tells a component that its fields are being set, which is what makes checks such as Text's
    // font size limit run.
    bool Writing() const override { return true; }

    void Field(std::string_view name, bool& value) override
    {
        if (auto* given = Given(name)) {
            if (!given->is_boolean())
                Fail(name, "must be true or false");
            value = given->get<bool>();
        }
    }
    void Field(std::string_view name, int& value) override
    {
        if (auto* given = Given(name)) {
            if (!given->is_number_integer())
                Fail(name, "must be an integer");
            value = given->get<int>();
        }
    }
    void Field(std::string_view name, float& value) override
    {
        if (auto* given = Given(name))
            value = Number(*given, where, name);
    }
    void Field(std::string_view name, double& value) override
    {
        if (auto* given = Given(name)) {
            if (!given->is_number())
                Fail(name, "must be a number");
            value = given->get<double>();
        }
    }
    void Field(std::string_view name, std::string& value) override
    {
        if (auto* given = Given(name))
            value = String(*given, name);
    }
    void Field(std::string_view name, Vec2& value) override
    {
        if (auto* given = Given(name)) {
            if (!given->is_array() || given->size() != 2)
                Fail(name, "must be an array of 2 numbers");
            Vec3 read = Vector(*given, 2, {}, where, name);
            value = { read.x, read.y };
        }
    }
    void Field(std::string_view name, Vec3& value) override
    {
        // The fallback is the field's present value, so [10, 20] over (1, 2, 3) gives (10, 20, 3).
        if (auto* given = Given(name))
            value = Vector(*given, 2, { value.x, value.y, value.z }, where, name);
    }
    void Field(std::string_view name, Color& value) override
    {
        if (auto* given = Given(name)) {
            if (!given->is_array() || given->size() < 3 || given->size() > 4)
                Fail(name, "must be [r, g, b] or [r, g, b, a]");
            value = { Number((*given)[0], where, name), Number((*given)[1], where, name),
                Number((*given)[2], where, name), given->size() == 4 ? Number((*given)[3], where, name) : 1.0f };
        }
    }
    void Field(std::string_view name, NodeHandle& value) override
    {
        if (auto* given = Given(name))
            Refer(*given, value, name);
    }
    void Field(std::string_view name, std::vector<int>& value) override
    {
        if (auto* given = Given(name)) {
            value.clear();
            for (auto& item : Array(*given, name)) {
                if (!item.is_number_integer())
                    Fail(name, "must be an array of integers");
                value.push_back(item.get<int>());
            }
        }
    }
    void Field(std::string_view name, std::vector<std::string>& value) override
    {
        if (auto* given = Given(name)) {
            value.clear();
            for (auto& item : Array(*given, name))
                value.push_back(String(item, name));
        }
    }
    void Field(std::string_view name, std::vector<NodeHandle>& value) override
    {
        if (auto* given = Given(name)) {
            // Must come before assign, while the old elements still have the addresses that the
            // pending references hold; assign may move the storage and leave those pointers
            // dangling.
            Unrefer(value.data(), value.data() + value.size());
            // All handles are made at once, because growing the list in the loop could reallocate
            // it and invalidate the pointers Refer has already stored.
            value.assign(Array(*given, name).size(), NodeHandle {});
            for (size_t i = 0; i < value.size(); ++i)
                Refer((*given)[i], value[i], name);
        }
    }
    void EnumField(std::string_view name, int& value, std::span<const std::string_view> names) override
    {
        if (auto* given = Given(name)) {
            std::string text = String(*given, name);
            auto found = std::find(names.begin(), names.end(), text);
            if (found == names.end())
                Fail(name, "has no value \"" + text + "\"");
            // The value is the position in the list, so the names must stand in the order of the
            // enum's values: "Right" in { "Left", "Center", "Right" } is stored as 2.
            value = static_cast<int>(found - names.begin());
        }
    }

    // Every key of the object that no field took, but "type".
    void CheckAllUsed(std::string_view typeName) const
    {
        // Works only after VisitFields has run, since the used names are gathered as the component
        // asks for its fields.
        for (auto& [key, value] : fields.items())
            if (key != "type" && !used.contains(key))
                where.Fail("component " + std::string(typeName) + " has no field \"" + key + "\"");
    }

private:
    // A null result leaves the field as it was: the component's default in a template, or the
    // scene file's value under an override.
    const json* Given(std::string_view name)
    {
        used.insert(std::string(name));
        auto found = fields.find(name);
        return found == fields.end() ? nullptr : &*found;
    }
    [[noreturn]] void Fail(std::string_view name, const std::string& what) const
    {
        where.Fail("field \"" + std::string(name) + "\" " + what);
    }
    std::string String(const json& value, std::string_view name) const
    {
        if (!value.is_string())
            Fail(name, "must be a string");
        return value.get<std::string>();
    }
    const json& Array(const json& value, std::string_view name) const
    {
        if (!value.is_array())
            Fail(name, "must be an array");
        return value;
    }
    // Drops the pending references into [begin, end): a scene override
    // replaces what the scene file set.
    void Unrefer(const NodeHandle* begin, const NodeHandle* end)
    {
        std::erase_if(references, [&](const Reference& r) { return r.field >= begin && r.field < end; });
    }
    void Refer(const json& given, NodeHandle& field, std::string_view name)
    {
        // Without this, a field set by the scene file and again by an override would be in the
        // list twice, and a null override would be undone when the older path was resolved.
        Unrefer(&field, &field + 1);
        if (given.is_null()) {
            field.Reset();
            return;
        }
        references.push_back(Reference { &field, String(given, name), where });
    }

    const json& fields;
    const Where& where;
    std::vector<Reference>& references;
    std::set<std::string, std::less<>> used;
};

// One template or scene file being built.
class Builder {
public:
    Builder(Scene& scene, const std::string& fileName)
        : scene(scene)
        , fileName(fileName)
    {
    }

    Node* BuildNode(const json& tree, Node& parent, const std::string& parentPath)
    {
        // Until the name is known, errors point to the parent; for a child of "Card" named "Label"
        // the path then becomes "Card/Label".
        Where where { fileName, parentPath };
        if (!tree.is_object())
            where.Fail("a node must be a JSON object");
        auto name = tree.find("name");
        if (name == tree.end() || !name->is_string())
            where.Fail("a node needs a \"name\" string");
        where.nodePath = parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();

        // The node joins the tree before its contents are read, so if a later step throws, the
        // half-built node is reachable from the parent and the entry points can remove it.
        Node* node = scene.CreateNode(name->get<std::string>(), &parent);
        SetNodeFields(*node, tree, where);
        if (auto components = tree.find("components"); components != tree.end()) {
            if (!components->is_array())
                where.Fail("\"components\" must be an array");
            for (auto& description : *components)
                AddComponent(*node, description, where);
        }
        if (auto children = tree.find("children"); children != tree.end()) {
            if (!children->is_array())
                where.Fail("\"children\" must be an array");
            for (auto& child : *children)
                BuildNode(child, *node, where.nodePath);
        }
        return node;
    }

    void ApplyOverrides(const std::string& overrides)
    {
        if (overrides.empty())
            return;
        // Exceptions are turned off, so malformed text gives a discarded value, which is not an
        // object and fails in the next check along with valid JSON of the wrong kind.
        json parsed = json::parse(overrides, nullptr, false);
        Where where { overridesName, "" };
        if (!parsed.is_object())
            where.Fail("overrides must be a JSON object");
        for (auto& [path, byType] : parsed.items()) {
            where.nodePath = path;
            Node* node = scene.Root().Find(path);
            if (!node || node == &scene.Root())
                where.Fail("no such node in the scene");
            if (!byType.is_object())
                where.Fail("overrides of a node must be an object of component types");
            for (auto& [type, fields] : byType.items()) {
                Component* component = node->GetComponent(type);
                if (!component)
                    where.Fail("has no component " + type);
                // Keys left out keep what the scene file set. References among these fields join
                // the same list and carry "scene overrides" as their file name in errors.
                SetFields(*component, fields, where);
            }
        }
    }

    void ResolveReferences(const Node& from)
    {
        // Each path is followed from the same starting node, not from the node that owns the
        // field: under a template root "Card", the path "Label" reaches "Card/Label".
        for (auto& reference : references) {
            Node* target = from.Find(reference.path);
            if (!target)
                reference.where.Fail("no node at path \"" + reference.path + "\"");
            *reference.field = target;
        }
        references.clear();
    }

private:
    void SetNodeFields(Node& node, const json& tree, const Where& where)
    {
        static const std::set<std::string, std::less<>> KEYS
            = { "name", "active", "position", "rotation", "scale", "size", "drawOnTop", "components", "children" };
        // Checked before anything is set, so a misspelt key such as "postion" fails instead of
        // leaving the node at its default.
        for (auto& [key, value] : tree.items())
            if (!KEYS.contains(key))
                where.Fail("unknown node key \"" + key + "\"");
        if (auto value = tree.find("active"); value != tree.end()) {
            if (!value->is_boolean())
                where.Fail("\"active\" must be true or false");
            node.SetActive(value->get<bool>());
        }
        if (auto value = tree.find("position"); value != tree.end())
            node.SetLocalPosition(Vector(*value, 2, {}, where, "position"));
        if (auto value = tree.find("rotation"); value != tree.end())
            node.SetLocalRotation(Number(*value, where, "rotation"));
        if (auto value = tree.find("scale"); value != tree.end())
            node.SetLocalScale(Vector(*value, 2, { 1.0f, 1.0f, 1.0f }, where, "scale"));
        if (auto value = tree.find("size"); value != tree.end()) {
            Vec3 size = Vector(*value, 2, {}, where, "size");
            node.SetSize({ size.x, size.y });
        }
        if (auto value = tree.find("drawOnTop"); value != tree.end()) {
            if (!value->is_boolean())
                where.Fail("\"drawOnTop\" must be true or false");
            node.SetDrawOnTop(value->get<bool>());
        }
    }

    void AddComponent(Node& node, const json& description, const Where& where)
    {
        if (!description.is_object())
            where.Fail("a component must be a JSON object");
        auto type = description.find("type");
        if (type == description.end() || !type->is_string())
            where.Fail("a component needs a \"type\" string");
        std::unique_ptr<Component> component = scene.Registry().Create(type->get<std::string>());
        if (!component)
            where.Fail("unknown component type \"" + type->get<std::string>() + "\"");
        // Fields are set before attaching, so a component that is refused never reaches the node;
        // the unique_ptr still owns it and frees it on a throw.
        SetFields(*component, description, where);
        // Moving the pointer does not move the component itself, so field addresses already saved
        // in references stay valid.
        node.Attach(std::move(component), Node::CreationStep::Defer);
    }

    void SetFields(Component& component, const json& fields, const Where& where)
    {
        if (!fields.is_object())
            where.Fail("fields of " + std::string(component.TypeName()) + " must be a JSON object");
        TemplateFieldWriter writer(fields, where, references);
        // An error from the writer already names file and node and is passed on unchanged; one
        // thrown by the component itself gets them added. Text's message becomes, for instance,
        // card.json: node "Card/Label": field "fontSize" must be from 0 to 960. The comparison
        // uses the Printable form of the file name because Fail puts its whole message through
        // Printable.
        try {
            component.VisitFields(writer);
        } catch (const TemplateError& error) {
            // A component's own check (an unknown drag event name, ...).
            if (std::string_view(error.what()).starts_with(Printable(where.fileName)))
                throw;
            where.Fail(error.what());
        }
        writer.CheckAllUsed(component.TypeName());
    }

    static inline const std::string overridesName = "scene overrides";
    Scene& scene;
    const std::string& fileName;
    std::vector<Reference> references;
};

} // namespace

Node* TemplateLoader::Build(Scene& scene, const json& tree, Node& parent, const std::string& fileName)
{
    Builder builder(scene, fileName);
    // The index the new node will get, since it is added as the last child; the handler uses it to
    // tell whether a node was created before the failure.
    size_t before = parent.ChildCount();
    try {
        Node* made = builder.BuildNode(tree, parent, "");
        made->SetTemplateFile(fileName);
        // Waits until the whole template exists, and counts paths from its own root, so they do
        // not depend on where the template is placed.
        builder.ResolveReferences(*made);
        return made;
    } catch (...) {
        // A template that fails leaves nothing behind in the scene.
        if (parent.ChildCount() > before)
            scene.RemoveNow(*parent.Child(before));
        throw;
    }
}

std::vector<Node*> TemplateLoader::BuildScene(Scene& scene, const json& file, const std::vector<std::string>& omit,
    const std::string& overrides, const std::string& fileName)
{
    auto nodes = file.is_object() ? file.find("nodes") : file.end();
    if (!file.is_object() || nodes == file.end() || !nodes->is_array())
        throw TemplateError(Printable(fileName) + ": a scene must be an object with a \"nodes\" array");
    Builder builder(scene, fileName);
    Node& root = scene.Root();
    size_t before = root.ChildCount();
    try {
        for (auto& tree : *nodes) {
            auto name = tree.is_object() ? tree.find("name") : tree.end();
            // Only top-level names are compared, and every node with an omitted name is skipped,
            // duplicates included. An entry without a usable name falls through to BuildNode,
            // which reports it.
            if (name != tree.end() && name->is_string()
                && std::find(omit.begin(), omit.end(), name->get<std::string>()) != omit.end())
                continue;
            builder.BuildNode(tree, root, "")->SetTemplateFile(fileName);
        }
        // Overrides go before resolving, so a path that an override replaces is never looked up
        // and may name a node that was omitted.
        builder.ApplyOverrides(overrides);
        builder.ResolveReferences(root);
    } catch (...) {
        // Top-level nodes completed before the failing one go too. Removing from the end leaves
        // the children that stood here before the call untouched.
        while (root.ChildCount() > before)
            scene.RemoveNow(*root.Child(root.ChildCount() - 1));
        throw;
    }
    std::vector<Node*> made;
    for (size_t i = before; i < root.ChildCount(); ++i)
        made.push_back(root.Child(i));
    return made;
}

} // namespace engine
