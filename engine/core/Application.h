#pragma once

#include "FrameClock.h"
#include "Resources.h"
#include "Scene.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;
class ComponentRegistry;
class InputSource;
class KeyValueStore;
class RenderBackend;
class ResourceFiles;
class SystemServices;

// The pieces a backend hands to the engine at start-up.
struct Platform {
    FrameClock& clock;
    InputSource& input;
    RenderBackend& renderer;
    AudioBackend& audio;
    SystemServices& system;
    KeyValueStore& store;
    const ResourceFiles& files;
};

struct ApplicationOptions {
    std::optional<uint64_t> seed; // none: seeded from entropy
    std::string firstScene = "Scenes/Main";
    std::vector<std::string> omitNodes; // top-level nodes of the first scene to leave out
    // Field values set over the first scene's own, as JSON text:
    // {"<node path>": {"<component type>": {"<field>": value}}}, e.g.
    // {"MainManager": {"MainManager": {"isDebug": true}}} for --debug.
    std::string sceneOverrides;
    std::string soundExtension = ".wav"; // the kind of sound file the backend plays
    int screenWidth = 1080; // the game's screen in pixels, fixed at start
    int screenHeight = 1920;
};

// One running instance of the game: resources, the scene and the frame loop.
// Constructing it resets the game's static state (through the registry) and
// makes its scene the current one.
class Application {
public:
    // However long a frame took (a stall, a machine under load), it adds at
    // most this much game time, so the opponent never leaps ahead. Time the
    // platform slept on a still scene is no stall and passes whole.
    static constexpr double MAX_FRAME_SECONDS = 1.0 / 3.0;

    Application(Platform platform, const ComponentRegistry& registry, ApplicationOptions options);
    ~Application();

    // Loads the first scene; throws TemplateError when it cannot be built.
    void Start();
    // One frame: time, input, steps, drawing, pacing. Answers false once the
    // game (or the platform) asked to quit. When the frame left the scene
    // still, the platform may sleep until input comes; the time it sleeps
    // still passes as game time.
    bool RunFrame();

    Scene& GetScene() { return *scene; }
    Resources& GetResources() { return resources; }
    uint64_t FrameCount() const { return scene->Frame(); }

private:
    Stillness FrameStillness() const;

    Platform platform;
    ApplicationOptions options;
    Resources resources;
    std::unique_ptr<Scene> scene;
};

} // namespace engine
