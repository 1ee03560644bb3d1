#pragma once

#include "Autoplayer.h"
#include "MatchAudit.h"
#include "SelfPlayBot.h"

#include <iosfwd>

// The runner's `autoplay on`: before every frame the bot's hand is put on
// the headless pointer (moved, pressed, released, back key), exactly as a
// script's commands would put it. With an audit it also checks the table
// after every frame, writes each problem to `err` and stops the game at a
// match that no longer moves, so a long run ends instead of hanging.
class SelfPlayAutoplayer : public Autoplayer {
public:
    SelfPlayAutoplayer(SelfPlayBot& bot, MatchAudit* audit, std::ostream& err);

    void BeforeFrame(engine::HeadlessRun& run) override;
    int Problems() const { return problems; }

private:
    SelfPlayBot& bot;
    MatchAudit* audit;
    std::ostream& err;
    bool held = false;
    int problems = 0;
};
