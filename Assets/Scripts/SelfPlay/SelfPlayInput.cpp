/*
 * Each poll reads the platform, then overlays the bot's hand, keeping the last pointer and hold to
 * derive movement and edges.
 */
#include "SelfPlayInput.h"

#include "SelfPlayBot.h"
#include "engine/core/Scene.h"

SelfPlayInput::SelfPlayInput(engine::InputSource& platform, SelfPlayBot& bot)
    : platform(platform)
    , bot(bot)
{
}

engine::InputState SelfPlayInput::Poll()
{
    engine::InputState state = platform.Poll();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene)
        return state;
    const SelfPlayBot::Pointer hand = bot.NextFrame(*scene);
    state.pointer = scene->MainCamera().WorldToScreen({ hand.world.x, hand.world.y, 0.0f });
    state.pointerDelta = state.pointer - lastPointer;
    state.pointerHeld = hand.held;
    // Held over four polls as false, true, true, false sets wentDown on the second and released on
    // the fourth.
    state.wentDown = hand.held && !held;
    state.released = !hand.held && held;
    state.backHeld = hand.back;
    lastPointer = state.pointer;
    held = hand.held;
    return state;
}
