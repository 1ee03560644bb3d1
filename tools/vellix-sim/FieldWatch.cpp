/*
 * Answers the current JSON value of one component field while running the costly inspection as
 * seldom as it can. Each query first visits the fields of the first matching component and boils
 * the wanted one down to a byte string. If that string equals the one from the previous query, the
 * cached JSON is returned; otherwise the whole scene is inspected and both are replaced together.
 */
#include "FieldWatch.h"

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneJson.h"

#include <cstring>

namespace {

// Reads one field as raw bytes. Two equal fingerprints are two equal values,
// so the inspector would print them alike; node references go in as the
// path the inspector prints, since a node may move in the tree.
class FingerprintReader : public engine::FieldVisitor {
public:
    explicit FingerprintReader(std::string_view field)
        : field(field)
    {
    }

    // Stays as it is when no visited field has the wanted name. That still differs from the empty
    // initial fingerprint, so the first query reaches Inspect, which decides whether the name is
    // an error.
    std::string print = "missing";

    bool Writing() const override { return false; }
    void Field(std::string_view name, bool& value) override { Raw(name, value); }
    void Field(std::string_view name, int& value) override { Raw(name, value); }
    void Field(std::string_view name, float& value) override { Raw(name, value); }
    void Field(std::string_view name, double& value) override { Raw(name, value); }
    void Field(std::string_view name, engine::Vec2& value) override { Raw(name, value); }
    void Field(std::string_view name, engine::Vec3& value) override { Raw(name, value); }
    void Field(std::string_view name, engine::Color& value) override { Raw(name, value); }
    void Field(std::string_view name, std::string& value) override { List(name, std::vector<std::string> { value }); }
    void Field(std::string_view name, engine::NodeHandle& value) override
    {
        std::vector<engine::NodeHandle> one { value };
        Field(name, one);
    }
    void Field(std::string_view name, std::vector<int>& value) override
    {
        if (name != field)
            return;
        // The element size is fixed, so the byte count alone tells lists of different lengths
        // apart and no length prefix is needed.
        print.clear();
        print.append(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(int));
    }
    void Field(std::string_view name, std::vector<std::string>& value) override { List(name, value); }
    void Field(std::string_view name, std::vector<engine::NodeHandle>& value) override
    {
        std::vector<std::string> paths;
        // The trailing slash keeps a live node whose path is "null" ("null/") distinct from an
        // empty handle ("null").
        for (const engine::NodeHandle& handle : value)
            paths.push_back(handle ? handle->Path() + '/' : "null");
        List(name, paths);
    }
    void EnumField(std::string_view name, int& value, std::span<const std::string_view>) override { Raw(name, value); }

private:
    template <class T> void Raw(std::string_view name, const T& value)
    {
        if (name != field)
            return;
        print.clear();
        print.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void List(std::string_view name, const std::vector<std::string>& values)
    {
        if (name != field)
            return;
        print.clear();
        // The length prefix keeps the boundaries between elements: {"a", "bc"} gives "1:a2:bc" but
        // {"ab", "c"} gives "2:ab1:c", where plain joining would make both "abc".
        for (const std::string& value : values)
            print += std::to_string(value.size()) + ':' + value;
    }

    std::string_view field;
};

} // namespace

FieldWatch::FieldWatch(std::string type, std::string field)
    : type(std::move(type))
    , field(std::move(field))
{
}

std::optional<nlohmann::json> FieldWatch::Value(engine::Scene& scene)
{
    std::optional<std::string> fingerprint = Fingerprint(scene);
    // An absent fingerprint never counts as unchanged, since two absent ones would compare equal
    // and freeze the cached value.
    if (!fingerprint || fingerprint != lastFingerprint) {
        // Inspect may throw, so it runs before the fingerprint is stored; a failed query leaves
        // the cache untouched and the next one inspects again.
        lastValue = Inspect(scene);
        lastFingerprint = std::move(fingerprint);
    }
    return lastValue;
}

std::optional<std::string> FieldWatch::Fingerprint(engine::Scene& scene) const
{
    engine::Component* first = nullptr;
    scene.VisitComponents([&](engine::Component& component) {
        if (!first && component.TypeName() == type)
            first = &component;
    });
    if (!first)
        return std::nullopt;
    FingerprintReader reader(field);
    first->VisitFields(reader);
    return reader.print;
}

std::optional<nlohmann::json> FieldWatch::Inspect(engine::Scene& scene) const
{
    const nlohmann::json components = engine::SceneJson::Components(scene);
    const auto instances = components.find(type);
    // A class may appear as an array of instances or as a single object; an empty array counts as
    // no instance.
    if (instances == components.end() || (instances->is_array() && instances->empty()))
        return std::nullopt;
    const nlohmann::json& first = instances->is_array() ? instances->front() : *instances;
    const auto value = first.find(field);
    if (value == first.end())
        throw NoSuchField(type + " has no inspected field '" + field + "'");
    return *value;
}
