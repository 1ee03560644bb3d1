/*
 * Ties one scene to the platform's services and drives it frame by frame: measured time and polled
 * input go into the scene, its drawing list goes to the renderer, and the pacing step hands back
 * time that the scene must still be given.
 */
#include "Application.h"

#include "ComponentRegistry.h"
#include "InputSource.h"
#include "PictureLimit.h"
#include "RenderBackend.h"

#include <algorithm>

namespace engine {

namespace {
Random MakeRandom(const std::optional<uint64_t>& seed) { return seed ? Random(*seed) : Random(); }
} // namespace

// The `options` parameter is moved from in the initialiser list, so everything after that reads
// `this->options`.
Application::Application(Platform platform, const ComponentRegistry& registry, ApplicationOptions options)
    : platform(platform)
    , options(std::move(options))
    , resources(platform.files, platform.audio, this->options.soundExtension)
{
    registry.ResetStatics();
    PictureLimit::ForgetReports();
    scene = std::make_unique<Scene>(
        Scene::Services { registry, resources, platform.store, platform.system, platform.audio },
        MakeRandom(this->options.seed));
    scene->MainCamera().SetScreenSize(
        static_cast<float>(this->options.screenWidth), static_cast<float>(this->options.screenHeight));
    Scene::SetCurrent(scene.get());
}

Application::~Application()
{
    // If another application has since made its own scene current, that one is left in place.
    if (Scene::Current() == scene.get())
        Scene::SetCurrent(nullptr);
}

void Application::Start() { scene->LoadScene(options.firstScene, options.omitNodes, options.sceneOverrides); }

bool Application::RunFrame()
{
    const double delta = std::min(platform.clock.Advance(), MAX_FRAME_SECONDS);
    InputState input = platform.input.Poll();
    scene->RunFrame(delta, input);
    platform.renderer.Present(scene->BuildDrawList());
    // Pacing comes after drawing, and its time bypasses the cap on `delta`.
    scene->PassStillTime(platform.clock.Pace(scene->TargetFrameRate(), FrameStillness()));
    return !(scene->QuitRequested() || platform.input.QuitRequested());
}

Stillness Application::FrameStillness() const
{
    return scene->IsStill() && !platform.input.NeedsEveryFrame() ? Stillness::Still : Stillness::Moving;
}

} // namespace engine
