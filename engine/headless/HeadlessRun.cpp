/*
 * Plays a whole application without a display, on scripted input and backends that draw nothing
 * and record sounds, and reports the outcome as JSON. The constructor joins these pieces into a
 * Platform, has `make` build a session on it and then starts the application. Input calls only
 * change the scripted input, so the game meets them in the next frame that runs. Every call that
 * advances the game goes through Frames, which stops for good once the session reports the end.
 */
#include "HeadlessRun.h"

#include "engine/core/MemoryKeyValueStore.h"
#include "engine/core/Node.h"
#include "engine/core/SceneJson.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

namespace {

std::filesystem::path ResourceRootFor(const HeadlessOptions& options)
{
    if (!options.resourceRoot.empty())
        return options.resourceRoot;
    std::error_code error;
    // With an error code, a link that cannot be read gives an empty path here instead of an
    // exception.
    return FolderFiles::BesideProgram(std::filesystem::read_symlink("/proc/self/exe", error));
}

// The application and nothing more: what a run on a registry of its own
// plays.
class ApplicationSession : public Session {
public:
    ApplicationSession(const Platform& platform, const ComponentRegistry& registry, ApplicationOptions options)
        : app(platform, registry, std::move(options))
    {
    }

    Application& App() override { return app; }
    bool Frame() override { return app.RunFrame(); }

private:
    Application app;
};

} // namespace

HeadlessRun::HeadlessRun(const ComponentRegistry& registry, HeadlessOptions options)
    : HeadlessRun(std::move(options), [&registry](const Platform& platform, ApplicationOptions appOptions) {
        return std::make_unique<ApplicationSession>(platform, registry, std::move(appOptions));
    })
{
}

// The clocks of `audio` and `system` test `session` first, because it stays null until `make` has
// returned; until then they read 0.
HeadlessRun::HeadlessRun(HeadlessOptions options, const SessionMaker& make)
    : clock(options.frameSeconds)
    , input(options.screenWidth, options.screenHeight)
    , audio([this] { return session ? GetScene().Time() : 0.0; })
    , system([this] { return session ? GetScene().Time() : 0.0; })
    , files(ResourceRootFor(options))
    , store(options.store)
{
    if (!store) {
        // A store passed in by the caller is not owned and must outlive the run.
        ownedStore = std::make_unique<MemoryKeyValueStore>();
        store = ownedStore.get();
    }
    system.SetLanguages(options.languages);
    system.SetVersion(options.version);
    system.SetIdentifier(options.identifier);

    ApplicationOptions appOptions;
    appOptions.seed = options.seed;
    appOptions.firstScene = options.firstScene;
    appOptions.omitNodes = options.omitNodes;
    appOptions.sceneOverrides = options.sceneOverrides;
    appOptions.screenWidth = options.screenWidth;
    appOptions.screenHeight = options.screenHeight;
    session = make(Platform { clock, input, renderer, audio, system, *store, files }, std::move(appOptions));
    App().Start();
}

// reset() clears the pointer before the application is destroyed, so a
// recorder asked for the time by a component going away reads 0 instead of
// reaching into a half-destroyed scene.
HeadlessRun::~HeadlessRun() { session.reset(); }

bool HeadlessRun::Frames(int n)
{
    // `quit` is never reset, so later calls run neither the hook nor a frame.
    for (int i = 0; i < n && !quit; ++i) {
        if (beforeFrame)
            beforeFrame(*this);
        quit = !session->Frame();
    }
    return !quit;
}

// Counted in whole frames, not by summing game time, so that "wait 1" is
// exactly 60 frames however the sum of sixtieths rounds.
bool HeadlessRun::Seconds(double seconds)
{
    // Written as a negation so that NaN also ends here, along with zero and negative spans.
    if (!(seconds > 0.0))
        return !quit;
    // A part of a frame counts as a whole one: 0.51 s at 1/60 is 30.6, so 31 frames. The 1e-9
    // keeps a quotient rounded to just above 60 from costing a 61st.
    const double frames = std::ceil(seconds / clock.FrameSeconds() - 1e-9);
    // Capped first, since casting a double beyond int's range is undefined.
    return Frames(static_cast<int>(std::min(frames, 2147483647.0)));
}

void HeadlessRun::PointerTo(Vec2 world)
{
    input.MoveTo(GetScene().MainCamera().WorldToScreen(Vec3 { world.x, world.y, 0.0f }));
}

bool HeadlessRun::Tap(Vec2 world)
{
    PointerTo(world);
    Down();
    if (!Frames(1))
        return false;
    Up();
    return Frames(1);
}

bool HeadlessRun::Drag(Vec2 from, Vec2 to, int steps)
{
    PointerTo(from);
    Down();
    if (!Frames(1))
        return false;
    // With 10 steps the pointer moves a tenth of the way each frame and reaches `to` at i = 10;
    // press and release make it 12 frames.
    for (int i = 1; i <= steps; ++i) {
        PointerTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        if (!Frames(1))
            return false;
    }
    // Converted again, as the camera may have moved during the last frame; with no steps this is
    // the only move.
    PointerTo(to);
    Up();
    return Frames(1);
}

bool HeadlessRun::Click(const std::string& path)
{
    Node* node = GetScene().Root().Find(path);
    if (!node || !node->ActiveInHierarchy())
        return false;
    const Vec3 centre = node->WorldPosition();
    // The tap's result is dropped: true means the node was tapped, even if the game quit, which
    // HasQuit tells.
    Tap(Vec2 { centre.x, centre.y });
    return true;
}

bool HeadlessRun::Back(int frames)
{
    input.SetBackHeld(true);
    const bool running = Frames(frames);
    // Released after the last frame, so the game can see the release only in a later one.
    input.SetBackHeld(false);
    return running;
}

bool HeadlessRun::Key(KeyPress press)
{
    input.PressKey(press);
    return Frames(1);
}

nlohmann::json HeadlessRun::Dump(const std::string& path)
{
    const Node* node = GetScene().Root().Find(path);
    return node ? SceneJson::DumpNode(*node) : nlohmann::json();
}

nlohmann::json HeadlessRun::State()
{
    nlohmann::json sounds = nlohmann::json::array();
    for (const RecordingAudio::PlayRecord& play : audio.Plays())
        sounds.push_back({ { "clip", play.clip }, { "voice", play.voice }, { "time", play.time } });
    return {
        { "frame", App().FrameCount() },
        { "time", GetScene().Time() },
        { "components", SceneJson::Components(GetScene()) },
        { "store", store->All() },
        { "sounds", std::move(sounds) },
        { "urls", system.Urls() },
        { "console", system.Console() },
    };
}

} // namespace engine
