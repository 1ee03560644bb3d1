#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Node;
class Scene;

// Turns the live scene into the JSON of the scenario runner: `dump` of a
// subtree and the "components" part of `state` (every live component's
// fields under its class name, an array when a class has several live
// instances, plus "Camera" and the registered static holders).
class SceneJson {
public:
    static nlohmann::json DumpNode(const Node& node);
    static nlohmann::json Components(Scene& scene);
};

} // namespace engine
