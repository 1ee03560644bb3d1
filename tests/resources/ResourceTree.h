#pragma once

#include "GameLanguages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// The build's resource tree, where the game finds the generated pictures
// and sounds beside the copied templates.
inline std::filesystem::path GeneratedResourceRoot()
{
    const char* root = std::getenv("VELLIX_RESOURCES");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path(VELLIX_BIN_DIR) / ".." / "resources";
}

// The languages of the build's tree, whose pictures the generator letters.
inline GameLanguages GeneratedLanguages()
{
    return GameLanguages::Read(GameLanguages::FolderReader(GeneratedResourceRoot()));
}

// A template of the source tree as the tests of the resources read it.
inline nlohmann::json SourceTemplate(const std::string& relative)
{
    std::ifstream file(std::filesystem::path(VELLIX_SOURCE_DIR) / "resources" / relative);
    return nlohmann::json::parse(file);
}

// The node at a slash path below a template's root.
inline const nlohmann::json& TemplateNode(const nlohmann::json& root, const std::string& path)
{
    const nlohmann::json* node = &root;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        const nlohmann::json& children = node->at("children");
        const auto child = std::find_if(
            children.begin(), children.end(), [&](const nlohmann::json& c) { return c.at("name") == name; });
        if (child == children.end())
            throw std::runtime_error("no node " + path);
        node = &*child;
    }
    return *node;
}
