#pragma once

#include "Camera.h"
#include "DrawList.h"
#include "InputState.h"
#include "Node.h"
#include "PointerPlan.h"
#include "Random.h"
#include "RoutineScheduler.h"
#include "TweenSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioBackend;
class Behaviour;
class BoxCollider2D;
class ComponentRegistry;
class FieldVisitor;
class KeyValueStore;
class Resources;
class SystemServices;

// The live scene tree and everything a component reaches through it: game
// time, input, the camera, the shared random generator, tweens, routines,
// the store, system services, audio and resources.
//
// One frame (Application::RunFrame calls RunFrame):
//   advance game time; read input (the pointer plan's frame put into it);
//   pending start-up steps; frame steps in creation order; button clicks and
//   drag events; tweens and animations; due routines; deferred destroys.
//   Then the application draws and paces.
class Scene {
public:
    struct Services {
        const ComponentRegistry& registry;
        Resources& resources;
        KeyValueStore& store;
        SystemServices& system;
        AudioBackend& audio;
    };
    Scene(Services services, Random random);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the running application instance (single-instance
    // lookups of game classes start here); nullptr when none runs.
    static Scene* Current();
    static void SetCurrent(Scene* scene);

    // --- tree --------------------------------------------------------------
    Node& Root() { return *root; }
    // A new empty node as the last child of `parent` (nullptr: the root).
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Creates the node tree of a template ("Prefabs/GameManager") as the last
    // child of `parent`; runs the creation steps of its behaviours inside the
    // call. Throws TemplateError naming the file and node path on failure.
    Node* Instantiate(std::string_view templatePath, Node* parent = nullptr);
    // Builds a scene file's nodes under the root and runs their creation
    // steps; `omit` names top-level nodes to leave out (the advert SDK's node
    // under --no-ads); `overrides` is ApplicationOptions::sceneOverrides.
    void LoadScene(
        std::string_view scenePath, const std::vector<std::string>& omit = {}, const std::string& overrides = "");

    // The first live node with this name anywhere, in hierarchy order.
    Node* FindByName(std::string_view name) const;
    // The first live component of class T anywhere, in hierarchy order.
    template <class T> T* FindFirst() const
    {
        T* found = nullptr;
        VisitComponents([&](Component& c) {
            if (!found)
                found = dynamic_cast<T*>(&c);
        });
        return found;
    }
    // Every component of every live node, in hierarchy order (a node's own
    // components before its children's).
    void VisitComponents(const std::function<void(Component&)>& visit) const;

    // Every collider on an active node under the world point: first those at
    // rest, then those that a tween is moving (on their own node or one
    // above it); within each, nearest (most negative world z) first, ties
    // later in hierarchy order first.
    //
    // A press aims at what stands still. A finger lands where it saw
    // something a moment ago, and a node in flight over a resting one has
    // moved on by then: the press belongs to what lies beneath, which is
    // where it was aimed (a tap on a stack that a card slides across is a
    // tap on the stack). Where nothing rests under it, a moving node is hit
    // as ever, so it can still be caught on its way. The drawing order does
    // not change: the moving node is still drawn in front.
    std::vector<BoxCollider2D*> OverlapPoint(Vec2 worldPoint) const;
    // Every active, interactable button that a press at its centre would
    // reach (nothing that takes input lies over that point), in hierarchy
    // order: what a keyboard focus may move to now.
    std::vector<Node*> ReachableButtons() const;

    // --- time and input ------------------------------------------------------
    // Game seconds since start, fixed within a frame. A frame step that reads
    // it may be waiting for a moment to come, so the frame is not still.
    double Time() const
    {
        clockRead = true;
        return time;
    }
    uint64_t Frame() const { return frame; }
    const InputState& Input() const { return input; }
    // A component's hand on the one pointer for the coming frames (keyboard
    // play); applied to each frame's input as it is read.
    PointerPlan& PlannedPointer() { return pointerPlan; }
    const PointerPlan& PlannedPointer() const { return pointerPlan; }
    Camera& MainCamera() { return camera; }
    const Camera& MainCamera() const { return camera; }
    // Holds game time still from the next frame on, until ResumeTime: no
    // wait, movement, routine or animation goes on meanwhile, while frames
    // still run, input is read and buttons are clicked (a question asked
    // over a paused screen).
    void HoldTime() { timeHeld = true; }
    void ResumeTime() { timeHeld = false; }
    bool IsTimeHeld() const { return timeHeld; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    int TargetFrameRate() const { return targetFrameRate; }
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // --- services ------------------------------------------------------------
    Random& Rng() { return random; }
    TweenSystem& Tweens() { return tweens; }
    RoutineScheduler& Routines() { return routines; }
    KeyValueStore& Store() { return services.store; }
    SystemServices& System() { return services.system; }
    AudioBackend& Audio() { return services.audio; }
    Resources& GetResources() { return services.resources; }
    const ComponentRegistry& Registry() const { return services.registry; }

    // Moves a node's local position to `target` over `duration` seconds from
    // now (see TweenSystem).
    void MoveLocal(Node& node, Vec3 target, double duration);

    // Static holders that the inspector prints beside the components (the
    // display metrics under "Data").
    void RegisterInspectable(std::string name, std::function<void(FieldVisitor&)> visit);
    void VisitInspectables(
        const std::function<void(const std::string&, const std::function<void(FieldVisitor&)>&)>& visit) const;

    // --- frame ---------------------------------------------------------------
    void RunFrame(double deltaSeconds, const InputState& frameInput);
    DrawList BuildDrawList() const;

    // True when the frame just run would be followed by an identical one
    // unless input came (see SceneStillness.cpp).
    bool IsStill() const;
    // Game time that passed between two frames while the platform slept on
    // a still scene.
    void PassStillTime(double seconds);

    // Called by Node when a component is attached or a subtree goes away.
    void OnComponentAttached(Component& component, Node::CreationStep step);
    void RunCreationSteps(Node& subtreeRoot);

private:
    struct BehaviourEntry;
    struct PointerTracker;

    void RunStartUpSteps();
    void RunFrameSteps();
    void DeliverPointer();
    void AdvanceAnimations();
    void ApplyDestroys();
    void Forget(Node& subtree);
    void PruneBehaviours();
    // Takes a node out of the tree at once (its shared owner dies with it).
    void RemoveNow(Node& node);

    friend class Node;
    friend class TemplateLoader;

    Services services;
    Random random;
    std::shared_ptr<Node> root;
    Camera camera;
    TweenSystem tweens;
    RoutineScheduler routines;
    InputState input;
    PointerPlan pointerPlan;
    double time = 0.0;
    uint64_t frame = 0;
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool timeHeld = false;
    double frameDelta = 0.0;
    mutable bool clockRead = false; // by this frame's steps, handlers or routines
    bool animationsPlaying = false; // after this frame's animations
    std::vector<BehaviourEntry> behaviours;
    std::vector<NodeHandle> pendingDestroys;
    std::unique_ptr<PointerTracker> pointer;
    std::vector<std::pair<std::string, std::function<void(FieldVisitor&)>>> inspectables;
};

} // namespace engine
