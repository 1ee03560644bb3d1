#pragma once

namespace engine {
class ComponentRegistry;
}

// Adds every behaviour of the game to the registry, and the game's static
// reset points (sentence table, display metrics, single-instance caches).
void RegisterGameComponents(engine::ComponentRegistry& registry);
