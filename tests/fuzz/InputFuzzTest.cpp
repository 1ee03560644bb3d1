// Random input for the whole game: pointer moves, taps, drags, presses held
// over many frames, releases over nothing, the back key, and the game's keys
// (which drive the same pointer), across the title's screens and matches, with the table audit after every frame. The
// game must neither crash nor break a table invariant, whatever a finger
// does. A quit (the back key on the menu) starts the game afresh.
//
// CI plays a short run; a long one takes the frame count and the seed from
// the environment:
//   VELLIX_FUZZ_FRAMES=1000000 VELLIX_FUZZ_SEED=1 build-asan/bin/fuzz_tests
#include "GameComponents.h"
#include "GameManager.h"
#include "SelfPlay/MatchAudit.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Button.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DragTrigger.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint64_t CI_FRAMES = 20'000;
constexpr float HALF_WIDTH = 540.0f;
constexpr float HALF_HEIGHT = 960.0f;
constexpr int MAX_PROBLEMS_SHOWN = 20;

uint64_t FromEnvironment(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// One finger with no idea of the game: it mostly goes for what can be
// touched (buttons, drag surfaces, cards), sometimes for anywhere at all,
// and now and then holds on, lets go over nothing or presses back.
class RandomFinger {
public:
    explicit RandomFinger(uint64_t seed)
        : random(seed)
    {
    }

    // Puts this frame's input on the run's pointer and back key.
    void BeforeFrame(engine::HeadlessRun& run)
    {
        run.Input().SetBackHeld(false);
        if (framesLeft > 0) {
            --framesLeft;
            Continue(run);
            return;
        }
        if (held) {
            run.Up();
            held = false;
            return;
        }
        Choose(run);
    }

private:
    enum class Gesture { Rest, Tap, Drag, Wander, Back, Keys };

    void Choose(engine::HeadlessRun& run)
    {
        const int roll = random.Range(0, 100);
        from = roll < 60 ? Touchable(run.GetScene()) : Anywhere();
        to = random.Range(0, 2) == 0 ? Touchable(run.GetScene()) : Anywhere();
        if (roll < 22) {
            gesture = Gesture::Rest;
            framesLeft = random.Range(0, 40);
        } else if (roll < 30) {
            gesture = Gesture::Keys;
            framesLeft = random.Range(0, 12);
            PressKey(run);
        } else if (roll < 70) {
            gesture = Gesture::Tap;
            framesLeft = random.Range(0, 3);
            Press(run, from);
        } else if (roll < 88) {
            gesture = Gesture::Drag;
            framesLeft = steps = random.Range(1, 25);
            Press(run, from);
        } else if (roll < 98) {
            gesture = Gesture::Wander;
            framesLeft = random.Range(1, 90);
            Press(run, from);
        } else {
            gesture = Gesture::Back;
            framesLeft = random.Range(0, 3);
            run.Input().SetBackHeld(true);
        }
    }

    void Continue(engine::HeadlessRun& run)
    {
        switch (gesture) {
        case Gesture::Drag:
            run.PointerTo(from + (to - from) * (1.0f - static_cast<float>(framesLeft) / static_cast<float>(steps)));
            break;
        case Gesture::Wander:
            at = at + engine::Vec2 { random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f) };
            run.PointerTo(at);
            break;
        case Gesture::Back:
            run.Input().SetBackHeld(true);
            break;
        case Gesture::Keys:
            if (random.Range(0, 3) == 0)
                PressKey(run);
            break;
        case Gesture::Rest:
        case Gesture::Tap:
            break;
        }
    }

    // Any key, now and then with Shift or as the keyboard's repeat.
    void PressKey(engine::HeadlessRun& run)
    {
        static constexpr engine::Key KEYS[] = { engine::Key::Tab, engine::Key::Enter, engine::Key::Space,
            engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down, engine::Key::Z, engine::Key::X };
        run.Input().PressKey({ KEYS[random.Range(0, static_cast<int>(std::size(KEYS)))], random.Range(0, 4) == 0,
            random.Range(0, 4) == 0 });
    }

    void Press(engine::HeadlessRun& run, engine::Vec2 point)
    {
        at = point;
        run.PointerTo(point);
        run.Down();
        held = true;
    }

    engine::Vec2 Anywhere()
    {
        return { random.Range(-HALF_WIDTH * 1.2f, HALF_WIDTH * 1.2f),
            random.Range(-HALF_HEIGHT * 1.1f, HALF_HEIGHT * 1.1f) };
    }

    // A point on some active button, drag surface or card, a little off
    // its centre.
    engine::Vec2 Touchable(const engine::Scene& scene)
    {
        std::vector<engine::Vec2> points;
        scene.VisitComponents([&](engine::Component& component) {
            const engine::Node& node = component.GetNode();
            if (!node.ActiveInHierarchy())
                return;
            if (dynamic_cast<engine::Button*>(&component) || dynamic_cast<engine::DragTrigger*>(&component)
                || dynamic_cast<engine::BoxCollider2D*>(&component)) {
                const engine::Vec3 world = node.WorldPosition();
                points.push_back({ world.x, world.y });
            }
        });
        if (points.empty())
            return Anywhere();
        const engine::Vec2 centre = points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))];
        return centre + engine::Vec2 { random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f) };
    }

    engine::Random random;
    Gesture gesture = Gesture::Rest;
    int framesLeft = 0;
    int steps = 1;
    bool held = false;
    engine::Vec2 from;
    engine::Vec2 to;
    engine::Vec2 at;
};

TEST(InputFuzz, RandomInputKeepsEveryTableWholeAndTheGameRunning)
{
    const uint64_t frames = FromEnvironment("VELLIX_FUZZ_FRAMES", CI_FRAMES);
    const uint64_t seed = FromEnvironment("VELLIX_FUZZ_SEED", 1);
    engine::ComponentRegistry registry;
    RegisterGameComponents(registry);
    RandomFinger finger(seed);

    uint64_t played = 0;
    int starts = 0;
    int problems = 0;
    // How much of the run was spent in matches, and how far they got.
    uint64_t matchFrames = 0;
    int results = 0;
    while (played < frames) {
        // Every other start shows the debug panel, so its finish is pressed too.
        engine::HeadlessOptions options;
        options.seed = seed * 1000 + static_cast<uint64_t>(starts);
        if (starts % 2 == 1)
            options.sceneOverrides = R"({"MainManager": {"MainManager": {"isDebug": true}}})";
        ++starts;
        engine::HeadlessRun run(registry, options);
        MatchAudit audit(MatchAudit::StateTime::Watched);
        while (played < frames && !run.HasQuit()) {
            finger.BeforeFrame(run);
            run.Frames(1);
            ++played;
            if (const GameManager* match = run.GetScene().FindFirst<GameManager>()) {
                ++matchFrames;
                results += match->GetState() == GameManager::State::end && match->localState == 0;
            }
            for (const std::string& problem : audit.Check(run.GetScene())) {
                if (++problems <= MAX_PROBLEMS_SHOWN)
                    ADD_FAILURE() << "start " << starts << " (game seed " << options.seed << "), frame "
                                  << run.GetScene().Frame() << ": " << problem;
            }
            // A match left alone for ten minutes: go on elsewhere.
            if (audit.IsStuck())
                break;
        }
    }
    EXPECT_EQ(problems, 0) << "over " << played << " frames and " << starts << " starts, fuzz seed " << seed;
    RecordProperty("starts", starts);
    RecordProperty("matchFrames", std::to_string(matchFrames));
    RecordProperty("results", results);
}

} // namespace
