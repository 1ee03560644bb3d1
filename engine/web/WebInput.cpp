#include "WebInput.h"

#include "WebBrowser.h"

#include <emscripten/html5.h>

#include <array>
#include <utility>

namespace engine {

namespace {

// KeyboardEvent.code names the key where it sits, whatever the layout says
// it is, so Z and X stay under the fingers on any keyboard.
constexpr std::array<std::pair<std::string_view, Key>, 10> GAME_KEYS { {
    { "Tab", Key::Tab },
    { "Enter", Key::Enter },
    { "NumpadEnter", Key::Enter },
    { "Space", Key::Space },
    { "ArrowLeft", Key::Left },
    { "ArrowRight", Key::Right },
    { "ArrowUp", Key::Up },
    { "ArrowDown", Key::Down },
    { "KeyZ", Key::Z },
    { "KeyX", Key::X },
} };

} // namespace

WebInput::WebInput(int screenWidth, int screenHeight, std::function<Vec2(Vec2)> toScreen)
    : screenWidth(screenWidth)
    , screenHeight(screenHeight)
    , toScreen(std::move(toScreen))
{
    vx_listen_pointer(&WebInput::OnPointer, this);
    vx_listen_back(&WebInput::OnBack, this);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnKey);
}

std::optional<Key> WebInput::KeyFor(std::string_view code)
{
    for (const auto& [name, key] : GAME_KEYS)
        if (name == code)
            return key;
    return std::nullopt;
}

InputState WebInput::Poll()
{
    InputState state;
    state.screenWidth = screenWidth;
    state.screenHeight = screenHeight;
    state.pointer = latestPosition;
    if (!edges.empty()) {
        const Edge edge = edges.front();
        edges.pop_front();
        state.wentDown = edge.down;
        state.released = !edge.down;
        heldReported = edge.down;
        if (!edges.empty())
            state.pointer = edge.position; // more to come: this frame sees the pointer where it pressed
    }
    state.pointerHeld = heldReported;
    state.pointerDelta = state.pointer - lastReported;
    lastReported = state.pointer;
    state.backHeld = escapeDown || backSincePoll;
    backSincePoll = false;
    backFromHistory = std::exchange(historyBackSincePoll, false);
    state.keys = std::exchange(keys, {});
    return state;
}

// A press while pressed or a release while released adds no edge, so
// presses and releases alternate.
void WebInput::OnPointer(void* self, int change, float x, float y)
{
    auto& input = *static_cast<WebInput*>(self);
    input.latestPosition = input.toScreen({ x, y });
    if (change == 0 || (change > 0) == input.pressedNow)
        return;
    input.pressedNow = change > 0;
    input.edges.push_back({ input.pressedNow, input.latestPosition });
}

void WebInput::OnBack(void* self)
{
    auto& input = *static_cast<WebInput*>(self);
    input.backSincePoll = true;
    input.historyBackSincePoll = true;
}

// Answering true keeps the page from using the key (Tab moving the focus,
// Space or the arrows scrolling).
EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self)
{
    auto& input = *static_cast<WebInput*>(self);
    const std::string_view code = event->code;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (code == "Escape") {
        input.escapeDown = down;
        input.backSincePoll = input.backSincePoll || down;
        return EM_TRUE;
    }
    const std::optional<Key> key = KeyFor(code);
    if (!key || event->ctrlKey || event->altKey || event->metaKey)
        return EM_FALSE;
    if (down)
        input.keys.push_back({ *key, bool(event->shiftKey) });
    return EM_TRUE;
}

} // namespace engine
