/*
 * Browser callbacks record events in a pointer queue, two back flags and a list of key presses,
 * and Poll gathers them into one InputState for the frame. Positions pass through toScreen before
 * they are queued, and game keys are told apart by KeyFor.
 */
#include "WebInput.h"

#include "WebBrowser.h"

#include <emscripten/html5.h>

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 8> KEYS_BY_PLACE { {
    { "Tab", Key::Tab },
    { "Enter", Key::Enter },
    { "NumpadEnter", Key::Enter },
    { "Space", Key::Space },
    { "ArrowLeft", Key::Left },
    { "ArrowRight", Key::Right },
    { "ArrowUp", Key::Up },
    { "ArrowDown", Key::Down },
} };
// Shift or Caps Lock turns the reported letter into a capital, so both cases are listed.
constexpr std::array<std::pair<std::string_view, Key>, 4> KEYS_BY_LETTER { {
    { "z", Key::Z },
    { "Z", Key::Z },
    { "x", Key::X },
    { "X", Key::X },
} };

} // namespace

WebInput::WebInput(
    int screenWidth, int screenHeight, std::function<Vec2(Vec2)> toScreen, std::function<void()> onGesture)
    : screenWidth(screenWidth)
    , screenHeight(screenHeight)
    , toScreen(std::move(toScreen))
    , onGesture(std::move(onGesture))
{
    // The callbacks get `this` as a raw pointer, so the object must stay at its address for as
    // long as events can arrive.
    vx_listen_pointer(&WebInput::OnPointer, this);
    vx_listen_back(&WebInput::OnBack, this);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnKey);
}

std::optional<Key> WebInput::KeyFor(std::string_view code, std::string_view key)
{
    // Place is tried first. On a QWERTZ keyboard the code "KeyY" with the key "z" matches nothing
    // here and becomes Key::Z below.
    for (const auto& [name, game] : KEYS_BY_PLACE)
        if (name == code)
            return game;
    for (const auto& [letter, game] : KEYS_BY_LETTER)
        if (letter == key)
            return game;
    return std::nullopt;
}

InputState WebInput::Poll()
{
    InputState state;
    state.screenWidth = screenWidth;
    state.screenHeight = screenHeight;
    pointer.Poll(state);
    // Escape pressed and released between two polls leaves escapeDown false, but backSincePoll
    // still reports it for one frame.
    state.backHeld = escapeDown || backSincePoll;
    backSincePoll = false;
    state.keys = std::exchange(keys, {});
    return state;
}

void WebInput::OnPointer(void* self, int change, float x, float y)
{
    auto& input = *static_cast<WebInput*>(self);
    input.pointer.OnPointer(input.toScreen({ x, y }), change);
    if (change != 0)
        input.onGesture();
}

void WebInput::OnBack(void* self) { static_cast<WebInput*>(self)->backSincePoll = true; }

// Answering true keeps the page from using the key (Tab moving the focus,
// Space or the arrows scrolling).
EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self)
{
    auto& input = *static_cast<WebInput*>(self);
    const std::string_view code = event->code;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // Escape is handled before the modifier check, so its release clears escapeDown even while
    // Ctrl is held.
    if (code == "Escape") {
        input.escapeDown = down;
        input.backSincePoll = input.backSincePoll || down;
        return EM_TRUE;
    }
    const std::optional<Key> key = KeyFor(code, event->key);
    if (!key || event->ctrlKey || event->altKey || event->metaKey)
        return EM_FALSE;
    // A release queues nothing, yet is answered true like its press.
    if (down) {
        input.keys.push_back({ *key, bool(event->shiftKey), bool(event->repeat) });
        vx_keep_back_entries();
        input.onGesture();
    }
    return EM_TRUE;
}

} // namespace engine
