#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
class Scene;
}

// One inspected field of the first live component of a class, watched frame
// after frame by `until`. The value is always the inspector's own JSON, as
// `state` prints it; but inspecting the whole scene costs about a hundred
// frames' time, so the watch keeps a fingerprint of the field's raw value
// (read through the same field list) and asks the inspector again only when
// the fingerprint changes. A class that is not a live component ("Camera",
// the "Data" holder, a screen not created yet) is inspected every time.
class FieldWatch {
public:
    struct NoSuchField : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    FieldWatch(std::string type, std::string field);

    // Nothing while the class has no live instance; throws NoSuchField when
    // an instance lives but does not list the field.
    std::optional<nlohmann::json> Value(engine::Scene& scene);

private:
    std::optional<std::string> Fingerprint(engine::Scene& scene) const;
    std::optional<nlohmann::json> Inspect(engine::Scene& scene) const;

    std::string type;
    std::string field;
    std::optional<std::string> lastFingerprint;
    std::optional<nlohmann::json> lastValue;
};
