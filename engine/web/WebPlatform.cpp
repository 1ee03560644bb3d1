#include "WebPlatform.h"

#include "WebBrowser.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

namespace engine {

namespace {

// A key taps its button through the pointer: down in the next frame, up and
// the click in the one after.
constexpr int FRAMES_AFTER_GESTURE = 2;

} // namespace

WebPlatform::WebPlatform(
    const AppIdentity& identity, const std::string& resourceRoot, std::optional<std::string> language)
    : files(resourceRoot)
    , renderer(MakeRenderer(identity))
    , input(
          renderer.ScreenWidth(), renderer.ScreenHeight(),
          [this](Vec2 canvas) { return renderer.Fit().ToScreen(canvas); }, [this] { OnGesture(); })
    , system(std::move(language), identity)
{
}

WebRenderer WebPlatform::MakeRenderer(const AppIdentity& identity)
{
    int canvasWidth = 0;
    int canvasHeight = 0;
    vx_canvas_size(&canvasWidth, &canvasHeight);
    int width = 0;
    int height = 0;
    WebRenderer::ScreenFor(canvasWidth, canvasHeight, identity.designWidth, identity.designHeight, width, height);
    return WebRenderer(width, height);
}

// The game's first frame sets it up and draws nothing yet (its title comes
// in the second): it runs at once rather than at the next animation frame,
// and the second then runs at the first one that comes.
void WebPlatform::Run(std::function<bool()> onFrame, std::function<double()> gameTime)
{
    frame = std::move(onFrame);
    gameSeconds = std::move(gameTime);
    if (!OnAnimationFrame(emscripten_get_now(), this))
        return;
    clock.SkipWaitedTime();
    emscripten_request_animation_frame_loop(&WebPlatform::OnAnimationFrame, this);
}

EM_BOOL WebPlatform::OnAnimationFrame(double timeMs, void* self)
{
    auto& platform = *static_cast<WebPlatform*>(self);
    if (platform.left)
        return EM_FALSE;
    if (!platform.IsReadyForAFrame()) {
        platform.clock.SkipWaitedTime();
        return EM_TRUE;
    }
    if (platform.following || !platform.clock.IsFrameDue(timeMs))
        return EM_TRUE;
    return platform.RunFrame() ? EM_TRUE : EM_FALSE;
}

// An event that the browser hands in while a frame runs (a frame's own
// call can cause one) waits for the next frame.
void WebPlatform::OnGesture()
{
    if (!frame || left || inFrame || !clock.IsEventFrameDue(emscripten_get_now()) || !IsReadyForAFrame())
        return;
    RunFrame();
    FollowGesture(FRAMES_AFTER_GESTURE);
}

// A new gesture's tasks replace those of the one before, so each runs in
// the gesture that queued it.
void WebPlatform::FollowGesture(int frames)
{
    if (following)
        emscripten_clear_timeout(followTimer);
    framesToFollow = frames;
    following = frames > 0 && !left;
    if (following)
        followTimer = emscripten_set_timeout(&WebPlatform::OnFollowingFrame, clock.PeriodMs(), this);
}

void WebPlatform::OnFollowingFrame(void* self)
{
    auto& platform = *static_cast<WebPlatform*>(self);
    platform.following = false;
    if (platform.left)
        return;
    if (platform.clock.IsEventFrameDue(emscripten_get_now()) && platform.IsReadyForAFrame())
        platform.RunFrame();
    platform.FollowGesture(platform.framesToFollow - 1);
}

// A frame waits while the last one still waits for its pictures to be
// decoded, and, once the first one is on screen, until the rest of the
// pictures and sounds is there; the time it waits is no game time.
bool WebPlatform::IsReadyForAFrame() { return renderer.DrawWaiting() && vx_frame_may_run(); }

bool WebPlatform::RunFrame()
{
    const double start = emscripten_get_now();
    inFrame = true;
    const bool goesOn = frame();
    inFrame = false;
    vx_frame_done(start, emscripten_get_now(), gameSeconds());
    if (!goesOn) {
        left = true;
        vx_leave();
    }
    return goesOn;
}

} // namespace engine
