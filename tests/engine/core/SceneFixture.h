#pragma once

#include "TempDirectory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/FolderFiles.h"
#include "engine/core/MemoryKeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/headless/RecordingAudio.h"
#include "engine/headless/RecordingSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing_support {

using Log = std::vector<std::string>;

// A behaviour that writes each of its steps into a shared log as
// "<node name>.create", ".start" and ".frame", and lists a few fields of
// every kind for the template and inspector tests.
class Probe : public Behaviour {
    ENGINE_COMPONENT(Probe)
public:
    enum class Mood { Calm, Eager };
    static constexpr std::string_view MOOD_NAMES[] = { "calm", "eager" };

    static inline Log* log = nullptr;

    void OnCreate() override { Write("create"); }
    void OnStartUp() override { Write("start"); }
    void OnFrame() override
    {
        Write("frame");
        if (onFrame)
            onFrame(*this);
    }
    void VisitFields(FieldVisitor& v) override
    {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("isOn", isOn);
        v.Enum("mood", mood, MOOD_NAMES);
        v.Field("goTarget", goTarget);
        v.Field("goList", goList);
        v.Field("numbers", numbers);
    }

    int count = 0;
    float speed = 0.0f;
    std::string label;
    bool isOn = false;
    Mood mood = Mood::Calm;
    NodeHandle goTarget;
    std::vector<NodeHandle> goList;
    std::vector<int> numbers;
    std::function<void(Probe&)> onFrame;

private:
    void Write(const std::string& step)
    {
        if (log)
            log->push_back(GetNode().Name() + "." + step);
    }
};

// A scene on the recording audio and system of the headless backend, with a
// resource tree of its own in a temporary folder and a frame clock of
// exactly 1/60 s. Pointer positions are given in world points; the camera
// shows 1080 × 1920 world units on a 1080 × 1920 screen, one unit a pixel.
class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        registry.Register<Probe>();
        Probe::log = &log;
        scene.MainCamera().SetOrthographicSize(960.0f);
        scene.MainCamera().SetScreenSize(1080.0f, 1920.0f);
    }
    ~SceneTest() override { Probe::log = nullptr; }

    void WriteResource(const std::string& relative, const std::string& content)
    {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    // One frame with the pointer as the input says.
    void Frame(InputState frameInput = {}) { scene.RunFrame(1.0 / 60.0, frameInput); }

    // Pointer input at a world point: held, and whether it went down or was
    // released in this frame; the movement is measured from the last frame.
    InputState PointerAt(Vec2 world, bool wentDown = false, bool released = false)
    {
        Vec2 screen = scene.MainCamera().WorldToScreen({ world.x, world.y, 0.0f });
        InputState state;
        state.pointer = screen;
        state.pointerDelta = screen - lastPointer;
        state.pointerHeld = !released;
        state.wentDown = wentDown;
        state.released = released;
        lastPointer = screen;
        return state;
    }

    Probe& AddProbe(const std::string& name, Node* parent = nullptr)
    {
        return *scene.CreateNode(name, parent)->AddComponent<Probe>();
    }

    TempDirectory directory { "vellix-core" };
    const std::filesystem::path& root = directory.Path();
    Log log;
    ComponentRegistry registry;
    RecordingAudio audio { [this] { return scene.Time(); } };
    FolderFiles files { root };
    Resources resources { files, audio };
    MemoryKeyValueStore store;
    RecordingSystem system { [] { return 0.0; } };
    Scene scene { { registry, resources, store, system, audio }, Random(1) };
    Vec2 lastPointer;
};

} // namespace engine::testing_support
