#pragma once

#include "HeadlessClock.h"
#include "NullRenderer.h"
#include "RecordingAudio.h"
#include "RecordingSystem.h"
#include "ScriptedInput.h"
#include "engine/core/Application.h"
#include "engine/core/FolderFiles.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Session.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class ComponentRegistry;

struct HeadlessOptions {
    std::filesystem::path resourceRoot; // empty: the tree beside the running binary (a build's)
    uint64_t seed = 1;
    std::vector<std::string> languages { "en" }; // the system's, the most wanted first
    std::string version = "1.0.0";
    std::string identifier = "com.example.app";
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::vector<std::string> omitNodes;
    std::string firstScene = "Scenes/Main";
    std::string sceneOverrides; // as ApplicationOptions::sceneOverrides
    KeyValueStore* store = nullptr; // nullptr: an in-memory store owned by the run
    double frameSeconds = HeadlessClock::kFrameSeconds; // game time a frame
};

// A whole application on the headless backend, with the pointer driven in
// world points. What unit tests, scenario tests and the scenario runner use.
// Same seed, same calls: the same run, byte for byte.
class HeadlessRun {
public:
    // The application alone, on the components of `registry`.
    HeadlessRun(const ComponentRegistry& registry, HeadlessOptions options);
    // A session that `make` builds on the run's pieces; every frame the run
    // advances is the session's frame.
    HeadlessRun(HeadlessOptions options, const SessionMaker& make);
    ~HeadlessRun();

    // Runs n frames; answers false as soon as the game quits.
    bool Frames(int n = 1);
    bool Seconds(double seconds); // frames until that much game time passed
    bool HasQuit() const { return quit; }
    // Called before every frame that this run advances, whichever call
    // advances it (the runner's self-play bot drives the pointer from here).
    // An empty function removes the hook.
    void SetBeforeFrame(std::function<void(HeadlessRun&)> hook) { beforeFrame = std::move(hook); }

    // Pointer in world points (converted through the main camera).
    void PointerTo(Vec2 world);
    void Down() { input.Press(); }
    void Up() { input.Release(); }
    // Move, down for one frame, up in the next (two frames).
    bool Tap(Vec2 world);
    // Press at `from`, move over `steps` frames, release at `to`.
    bool Drag(Vec2 from, Vec2 to, int steps = 10);
    // Taps the centre of the active node at `path` (from the scene root);
    // false when there is no such active node.
    bool Click(const std::string& path);
    bool Back(int frames = 1);
    // The key is pressed in the next frame, which runs.
    bool Key(KeyPress press);

    Scene& GetScene() { return App().GetScene(); }
    Application& App() { return session->App(); }
    ScriptedInput& Input() { return input; }
    RecordingAudio& Audio() { return audio; }
    RecordingSystem& System() { return system; }
    KeyValueStore& Store() { return *store; }

    // The runner's JSON: `dump` of a subtree (null when there is no node at
    // `path`), and `state`, whose "sounds" are objects {"clip", "voice",
    // "time"} in the order they started.
    nlohmann::json Dump(const std::string& path = "");
    nlohmann::json State();

private:
    HeadlessClock clock;
    ScriptedInput input;
    NullRenderer renderer;
    RecordingAudio audio;
    RecordingSystem system;
    FolderFiles files;
    std::unique_ptr<KeyValueStore> ownedStore;
    KeyValueStore* store;
    std::unique_ptr<Session> session;
    std::function<void(HeadlessRun&)> beforeFrame;
    bool quit = false;
};

} // namespace engine
