#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

class Node;
class Scene;

// Builds node trees from template JSON:
//
//   { "name": "Card", "active": true, "position": [0, 0, 0], "rotation": 0,
//     "scale": [1, 1, 1], "size": [140, 200],
//     "components": [ { "type": "Image", "picture": "Trumps/z01" },
//                     { "type": "BoxCollider2D" } ],
//     "children": [ ... ] }
//
// Every key but "name" may be left out. A component's other keys set its
// fields by name (VisitFields); a node-reference field holds a slash path
// from the template's root, resolved after the whole tree is built. An
// unknown component, field or node path fails at once with TemplateError
// naming the file and the node path.
class TemplateLoader {
public:
    // Builds the tree as the last child of `parent` and answers its root.
    // Creation steps are not run here (the caller runs them once the whole
    // tree stands).
    static Node* Build(Scene& scene, const nlohmann::json& tree, Node& parent, const std::string& fileName);
    // Builds a scene file ({"nodes": [node, ...]}) under the scene root,
    // leaving out the top-level nodes named in `omit`, then applies
    // `overrides` ({"<node path>": {"<component type>": {"<field>": value}}})
    // and resolves node references from the scene root. Answers the built
    // top-level nodes; creation steps are left to the caller.
    static std::vector<Node*> BuildScene(Scene& scene, const nlohmann::json& file, const std::vector<std::string>& omit,
        const std::string& overrides, const std::string& fileName);
};

} // namespace engine
