#pragma once

#include "engine/core/InputSource.h"

#include <deque>
#include <functional>
#include <optional>
#include <string_view>

struct EmscriptenKeyboardEvent;

namespace engine {

// The page's events turned into the engine's per-frame input. Pointer
// Events (touch, pen or mouse) drive the one pointer, the first finger only;
// presses and releases are queued and handed out one per frame, as on the
// desktop, so a quick tap still gives a frame that went down and a later one
// that released. The back gesture (popstate) and Escape are the back key,
// held for at least one frame; Tab (with Shift), Enter, Space, the arrows, Z
// and X are the game's keys, and the page gets none of them for itself.
class WebInput : public InputSource {
public:
    // `toScreen` turns a canvas pixel into a pixel of the game's screen.
    WebInput(int screenWidth, int screenHeight, std::function<Vec2(Vec2)> toScreen);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    InputState Poll() override;

    // The back key went by in the last frame (the history entry is spent).
    bool TookBack() const { return backFromHistory; }

    static std::optional<Key> KeyFor(std::string_view code);

private:
    struct Edge {
        bool down;
        Vec2 position;
    };

    static void OnPointer(void* self, int change, float x, float y);
    static void OnBack(void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    int screenWidth;
    int screenHeight;
    std::function<Vec2(Vec2)> toScreen;
    std::deque<Edge> edges;
    Vec2 latestPosition;
    Vec2 lastReported;
    bool pressedNow = false; // the pointer as the events last left it
    bool heldReported = false; // the pointer as the game last saw it
    bool escapeDown = false;
    bool backSincePoll = false;
    bool historyBackSincePoll = false;
    bool backFromHistory = false;
    std::vector<KeyPress> keys;
};

} // namespace engine
