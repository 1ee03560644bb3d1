/*
 * Turns the hand the bot answers for each frame into pointer input, calling Down or Up only when
 * held differs from the last frame.
 */
#include "SelfPlayAutoplayer.h"

#include "SelfPlay/SelfPlayBot.h"
#include "engine/headless/HeadlessRun.h"

SelfPlayAutoplayer::SelfPlayAutoplayer(SelfPlayBot& bot)
    : bot(bot)
{
}

void SelfPlayAutoplayer::BeforeFrame(engine::HeadlessRun& run)
{
    const SelfPlayBot::Pointer hand = bot.NextFrame(run.GetScene());
    run.PointerTo(hand.world);
    if (hand.held && !held)
        run.Down();
    else if (!hand.held && held)
        run.Up();
    run.Input().SetBackHeld(hand.back);
    held = hand.held;
}
