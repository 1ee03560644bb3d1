/*
 * Audits the scene the last frame left, then asks the bot for its pointer and passes that on as
 * input for the coming frame.
 */
#include "SelfPlayAutoplayer.h"

#include "engine/headless/HeadlessRun.h"

#include <ostream>

SelfPlayAutoplayer::SelfPlayAutoplayer(SelfPlayBot& bot, MatchAudit* audit, std::ostream& err)
    : bot(bot)
    , audit(audit)
    , err(err)
{
}

void SelfPlayAutoplayer::BeforeFrame(engine::HeadlessRun& run)
{
    engine::Scene& scene = run.GetScene();
    if (audit) {
        for (const std::string& problem : audit->Check(scene)) {
            err << "frame " << scene.Frame() << ": " << problem << '\n';
            ++problems;
        }
        if (audit->IsStuck())
            scene.Quit();
    }
    const SelfPlayBot::Pointer hand = bot.NextFrame(scene);
    run.PointerTo(hand.world);
    // Only a change against the previous frame presses or releases; the pointer has already moved,
    // so a press lands at the new point.
    if (hand.held && !held)
        run.Down();
    else if (!hand.held && held)
        run.Up();
    run.Input().SetBackHeld(hand.back);
    held = hand.held;
}
