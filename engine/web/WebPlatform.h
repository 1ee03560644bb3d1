#pragma once

#include "WebAudio.h"
#include "WebClock.h"
#include "WebInput.h"
#include "WebRenderer.h"
#include "WebSystem.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/FolderFiles.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The browser platform: the page's canvas with its renderer, input, sound,
// clock and system services, built once the page is prepared (vx_prepare:
// one tab, the font, the first screen's pictures decoded). The frame loop is
// the browser's: each animation frame that is due runs one frame of the
// game, and nothing ever blocks. The game waits, passing no game time (as
// while the page is out of sight), while a frame of it waits for its
// pictures to be decoded, and once the first frame is on screen, until the
// rest of its pictures and sounds is there. Only this folder talks to the
// browser.
//
// A press, a release or a key runs its frame at once, inside the event's
// handler, and the next two frames run from tasks queued there (a key taps
// its button through the pointer over those two): what a click opens (the
// share, a store link, the advert's page) is then opened by the player's
// own gesture, and WebKit opens a window for nothing else. These are
// ordinary frames (one time step up to their moment, one read of the input)
// at the frame rate's pace, in place of the animation frames meanwhile.
class WebPlatform {
public:
    // `resourceRoot`: the folder of the file system that the page filled from
    // the site's package.
    WebPlatform(const AppIdentity& identity, const std::string& resourceRoot, std::optional<std::string> language);
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    FrameClock& Clock() { return clock; }
    WebInput& Input() { return input; }
    RenderBackend& Renderer() { return renderer; }
    AudioBackend& Audio() { return audio; }
    SystemServices& System() { return system; }
    const ResourceFiles& Files() const { return files; }

    // The game's screen in canvas pixels, fixed at start.
    int ScreenWidth() const { return renderer.ScreenWidth(); }
    int ScreenHeight() const { return renderer.ScreenHeight(); }

    // Runs `frame` at every due animation frame until it answers false (the
    // game quit), then leaves the page. Returns at once. `gameSeconds` tells
    // the page's tests the game time after each frame.
    void Run(std::function<bool()> frame, std::function<double()> gameSeconds);

private:
    static int OnAnimationFrame(double timeMs, void* self);
    void OnGesture();
    bool IsReadyForAFrame();
    // The next `frames` frames run from tasks queued now.
    void FollowGesture(int frames);
    static void OnFollowingFrame(void* self);
    // One frame of the game; false once the game has quit.
    bool RunFrame();
    static WebRenderer MakeRenderer(const AppIdentity& identity);

    FolderFiles files;
    WebClock clock;
    WebRenderer renderer;
    WebInput input;
    WebAudio audio;
    WebSystem system;
    std::function<bool()> frame;
    std::function<double()> gameSeconds;
    bool left = false; // the game quit and the page is being left
    bool inFrame = false;
    bool following = false; // a task of a gesture's frames is queued
    long followTimer = 0;
    int framesToFollow = 0;
};

} // namespace engine
