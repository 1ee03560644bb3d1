/*
 * Times two things on one synthetic scene that runs on headless backends: a whole application
 * frame, and the building of the drawing list alone. The scene's constructor fills the
 * application's scene by hand and runs one frame, so that work stays outside the timed loops. Each
 * benchmark function builds its own scene, and the whole-frame one also reports how much load the
 * scene still carried at the end.
 */
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Button.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FolderFiles.h"
#include "engine/core/Image.h"
#include "engine/core/MemoryKeyValueStore.h"
#include "engine/core/Text.h"
#include "engine/core/UiLayer.h"
#include "engine/headless/HeadlessClock.h"
#include "engine/headless/NullRenderer.h"
#include "engine/headless/RecordingAudio.h"
#include "engine/headless/RecordingSystem.h"
#include "engine/headless/ScriptedInput.h"

#include <benchmark/benchmark.h>

#include <string>

namespace engine {
namespace {

// A controller that looks at the table every frame, as the match does
// while the human holds a card, and keeps a few routines waiting.
class TableWatcher : public Behaviour {
    ENGINE_COMPONENT(TableWatcher)
public:
    void OnStartUp() override
    {
        // The five routines share one counter through its address, so `ticks` adds up the
        // resumptions of them together, and the component must outlive them.
        for (int i = 0; i < 5; ++i)
            StartRoutine(Tick(&ticks));
    }
    void OnFrame() override { hits += GetScene().OverlapPoint({ 0.0f, -800.0f }).size(); }

    size_t hits = 0;
    uint64_t ticks = 0;

private:
    // Never returns by itself: each resumption adds one and suspends again until the next frame.
    static Routine Tick(uint64_t* ticks)
    {
        for (;;) {
            ++*ticks;
            co_await WaitFrame {};
        }
    }
};

// The match screen's shape: a table of six piles holding 52 cards with
// pictures and hit shapes, an interface layer of panels, captions and
// buttons, and enough plain nodes to make 200 in all.
class FrameScene {
public:
    FrameScene()
    {
        Scene& scene = app.GetScene();
        scene.MainCamera().SetOrthographicSize(960.0f);
        Node* table = scene.CreateNode("Table");
        Node* piles[6];
        for (int p = 0; p < 6; ++p) {
            piles[p] = scene.CreateNode("Pile" + std::to_string(p), table);
            piles[p]->SetLocalPosition({ -400.0f + 160.0f * p, p < 3 ? -800.0f : 800.0f, 0.0f });
        }
        // Dealt round the piles by `card % 6`: piles 0 to 3 get nine cards, piles 4 and 5 get
        // eight. Each card has its own depth, down to -0.51 for card 51.
        for (int card = 0; card < 52; ++card) {
            Node* node = scene.CreateNode(std::string("c").append(std::to_string(card)), piles[card % 6]);
            node->SetLocalPosition({ 0.0f, 0.0f, -0.01f * card });
            node->SetSize({ 140.0f, 200.0f });
            node->AddComponent<Image>()->SetPicture("Trumps/z01");
            node->AddComponent<BoxCollider2D>();
            // The huge duration keeps these ten moves unfinished, so every timed frame has the
            // same tweens to advance.
            if (card < 10)
                scene.MoveLocal(*node, { 300.0f, 300.0f, 0.0f }, 1e9);
        }
        Node* ui = scene.CreateNode("UI");
        ui->AddComponent<UiLayer>();
        for (int i = 0; i < 20; ++i) {
            Node* button = scene.CreateNode("Button" + std::to_string(i), ui);
            button->SetSize({ 200.0f, 80.0f });
            button->AddComponent<Image>()->SetPicture("Textures/button");
            button->AddComponent<Button>();
            Node* caption = scene.CreateNode("Text", button);
            caption->AddComponent<Text>()->SetText("Caption");
            // Odd buttons are switched off together with their captions, so the scene holds
            // inactive branches too.
            button->SetActive(i % 2 == 0);
        }
        scene.CreateNode("Controller")->AddComponent<TableWatcher>();
        // The code above makes 101 nodes (1 + 6 + 52 + 1 + 40 + 1), and this tops the scene up to
        // 200. The tree is walked once; after that the loop counts for itself.
        for (size_t count = CountNodes(scene.Root()) - 1; count < 200; ++count)
            scene.CreateNode("Plain", table);
        app.RunFrame(); // start-up steps
    }

    // Counts the node itself as well as its descendants, so callers subtract one to leave out the
    // root.
    static size_t CountNodes(const Node& node)
    {
        size_t count = 1;
        for (size_t i = 0; i < node.ChildCount(); ++i)
            count += CountNodes(*node.Child(i));
        return count;
    }

    Application& App() { return app; }

private:
    // `app` keeps references to the members above it, so it must stay last: it is then built after
    // them and destroyed before them.
    HeadlessClock clock;
    ScriptedInput input { 1080, 1920 };
    NullRenderer renderer;
    RecordingAudio audio { [] { return 0.0; } };
    RecordingSystem system { [] { return 0.0; } };
    MemoryKeyValueStore store;
    FolderFiles files { {} };
    ComponentRegistry registry;
    Application app { Platform { clock, input, renderer, audio, system, store, files }, registry,
        ApplicationOptions {} };
};

void BM_Frame(benchmark::State& state)
{
    FrameScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.App().RunFrame());
    // Read after the timed loop, so a tween or routine that ended early would show here as a lower
    // count.
    state.counters["tweens"] = double(scene.App().GetScene().Tweens().Count());
    state.counters["routines"] = double(scene.App().GetScene().Routines().Count());
    state.counters["nodes"] = double(FrameScene::CountNodes(scene.App().GetScene().Root()) - 1);
}
BENCHMARK(BM_Frame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The drawing list alone: what every frame pays for drawing before the
// backend sees it.
void BM_BuildDrawList(benchmark::State& state)
{
    // No frame runs inside the loop, so each pass builds the list from an unchanged scene.
    FrameScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.App().GetScene().BuildDrawList());
}
BENCHMARK(BM_BuildDrawList)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine

BENCHMARK_MAIN();
