#pragma once

#include "engine/core/InputSource.h"
#include "engine/core/PointerQueue.h"

#include <functional>
#include <optional>
#include <string_view>

struct EmscriptenKeyboardEvent;

namespace engine {

// The page's events turned into the engine's per-frame input. Pointer
// Events (touch, pen or mouse) drive the one pointer, the first finger only,
// through the same queue as on the desktop (PointerQueue). The back gesture
// (popstate) and Escape are the back key, held for at least one frame; Tab
// (with Shift), Enter, Space, the arrows, Z and X are the game's keys, handed
// out with the next frame, and the page gets none of them for itself. With
// Ctrl, Alt or the system key held a key belongs to the browser.
//
// A press, a release and each of the game's keys is told to `onGesture`
// inside the event's own handler, once it is queued, so that the frame it
// runs there sees it (see WebPlatform).
// A key of the game's first tops up the back gesture's history entries
// there, as a tap's release does in the page's script: WebKit's back
// honours only an entry made inside the player's own input (input.js).
class WebInput : public InputSource {
public:
    // `toScreen` turns a canvas pixel into a pixel of the game's screen.
    WebInput(int screenWidth, int screenHeight, std::function<Vec2(Vec2)> toScreen, std::function<void()> onGesture);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    InputState Poll() override;

    // The game's key for a KeyboardEvent: the arrows and the others by
    // where they sit (`code`), the letters by what they say (`key`), as the
    // desktop reads the letter printed on the key.
    static std::optional<Key> KeyFor(std::string_view code, std::string_view key);

private:
    static void OnPointer(void* self, int change, float x, float y);
    static void OnBack(void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    int screenWidth;
    int screenHeight;
    std::function<Vec2(Vec2)> toScreen;
    std::function<void()> onGesture;
    PointerQueue pointer;
    bool escapeDown = false;
    bool backSincePoll = false;
    std::vector<KeyPress> keys;
};

} // namespace engine
