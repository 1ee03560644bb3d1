#include "WebPlatform.h"

#include "WebBrowser.h"

#include <emscripten/html5.h>

namespace engine {

WebPlatform::WebPlatform(std::optional<std::string> language)
    : renderer(MakeRenderer())
    , input(renderer.ScreenWidth(), renderer.ScreenHeight(),
          [this](Vec2 canvas) { return renderer.Fit().ToScreen(canvas); })
    , system(std::move(language))
{
}

WebRenderer WebPlatform::MakeRenderer()
{
    int canvasWidth = 0;
    int canvasHeight = 0;
    vx_canvas_size(&canvasWidth, &canvasHeight);
    int width = 0;
    int height = 0;
    WebRenderer::ScreenFor(canvasWidth, canvasHeight, width, height);
    return WebRenderer(width, height);
}

// The game's first frame sets it up and draws nothing yet (its title comes
// in the second): it runs at once rather than at the next animation frame,
// and the second then runs at the first one that comes.
void WebPlatform::Run(std::function<bool()> onFrame)
{
    frame = std::move(onFrame);
    if (!OnAnimationFrame(emscripten_get_now(), this))
        return;
    clock.SkipWaitedTime();
    emscripten_request_animation_frame_loop(&WebPlatform::OnAnimationFrame, this);
}

// A back gesture that did not end the game puts its history entry back, so
// the next one is the game's too.
EM_BOOL WebPlatform::OnAnimationFrame(double timeMs, void* self)
{
    auto& platform = *static_cast<WebPlatform*>(self);
    if (!platform.renderer.DrawWaiting() || !vx_frame_may_run()) {
        platform.clock.SkipWaitedTime();
        return EM_TRUE;
    }
    if (!platform.clock.IsFrameDue(timeMs))
        return EM_TRUE;
    const double start = emscripten_get_now();
    const bool goesOn = platform.frame();
    vx_frame_done(start, emscripten_get_now(), platform.clock.GameSeconds());
    if (!goesOn) {
        vx_leave();
        return EM_FALSE;
    }
    if (platform.input.TookBack())
        vx_rearm_back();
    return EM_TRUE;
}

} // namespace engine
