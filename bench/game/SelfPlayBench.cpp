// The match headless, played by the self-play bot on the real first scene
// and resources: whole matches one after another through "ONE MORE"
// (target: at least 1,000 a minute on one core), and one frame step in the
// middle of a match (target: at most 20 us), also with the keyboard in use.
#include "GameComponents.h"
#include "GameManager.h"
#include "SelfPlay/SelfPlayBot.h"
#include "SelfPlayAutoplayer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/headless/HeadlessRun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One game with the bot on the pointer, playing for ever.
class BotGame {
public:
    BotGame()
        : bot({ 1, 0 })
        , autoplayer(bot)
    {
        RegisterGameComponents(registry);
        engine::HeadlessOptions options;
        options.resourceRoot = VELLIX_RESOURCE_DIR;
        run = std::make_unique<engine::HeadlessRun>(registry, options);
    }

    // One frame with the bot's hand on the pointer.
    void Frame()
    {
        autoplayer.BeforeFrame(*run);
        run->Frames(1);
    }
    bool IsInPlay() const
    {
        const GameManager* match = run->GetScene().FindFirst<GameManager>();
        return match && match->GetState() == GameManager::State::main && match->localState == 1;
    }

    engine::ComponentRegistry registry;
    SelfPlayBot bot;
    SelfPlayAutoplayer autoplayer;
    std::unique_ptr<engine::HeadlessRun> run;
};

void BM_SelfPlayMatch(benchmark::State& state)
{
    BotGame game;
    uint64_t frames = 0;
    for (auto _ : state) {
        const int played = game.bot.MatchesPlayed();
        while (game.bot.MatchesPlayed() == played) {
            game.Frame();
            ++frames;
        }
    }
    // Matches a second; sixty times this is the figure per minute.
    state.counters["matches"]
        = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_match"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SelfPlayMatch)->Unit(benchmark::kMillisecond)->MinTime(5.0);

// Only the game's own frame is timed: the bot's look at the table, and
// every frame outside main play, run with the clock stopped.
void BM_FrameInMainPlay(benchmark::State& state)
{
    BotGame game;
    for (auto _ : state) {
        state.PauseTiming();
        do
            game.autoplayer.BeforeFrame(*game.run);
        while (!game.IsInPlay() && game.run->Frames(1));
        state.ResumeTiming();
        game.run->Frames(1);
    }
}
BENCHMARK(BM_FrameInMainPlay)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// The same frame with a key in it (the highlight moves along the row), so
// the keyboard's part is timed too: the focus looking for buttons in reach,
// the highlight riding on its card.
void BM_FrameInMainPlayAtTheKeys(benchmark::State& state)
{
    BotGame game;
    bool right = true;
    for (auto _ : state) {
        state.PauseTiming();
        do
            game.autoplayer.BeforeFrame(*game.run);
        while (!game.IsInPlay() && game.run->Frames(1));
        game.run->Input().PressKey({ (right = !right) ? engine::Key::Right : engine::Key::Left });
        state.ResumeTiming();
        game.run->Frames(1);
    }
}
BENCHMARK(BM_FrameInMainPlayAtTheKeys)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
