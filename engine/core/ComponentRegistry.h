#pragma once

#include "Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Creates components by type name for templates. The engine registers its
// own (Image, Text, Button, ...); the game adds its behaviours. The registry
// also keeps the game's reset functions for static state, which every new
// application instance calls once, so several instances can run in one
// process (tests, the scenario runner).
class ComponentRegistry {
public:
    ComponentRegistry(); // with the engine's components

    template <class T> void Register()
    {
        factories[std::string(T::kTypeName)] = [] { return std::unique_ptr<Component>(new T()); };
    }
    // nullptr for an unknown type name.
    std::unique_ptr<Component> Create(std::string_view typeName) const;

    void AddStaticReset(std::function<void()> reset) { staticResets.push_back(std::move(reset)); }
    void ResetStatics() const;

private:
    std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> factories;
    std::vector<std::function<void()>> staticResets;
};

} // namespace engine
