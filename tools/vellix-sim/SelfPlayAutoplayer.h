#pragma once

#include "Autoplayer.h"

class SelfPlayBot;

// The runner's `autoplay on`: before every frame the bot's hand is put on
// the headless pointer (moved, pressed, released, back key), exactly as a
// script's commands would put it, so a script may hand the pointer to the
// bot and take it back.
class SelfPlayAutoplayer : public Autoplayer {
public:
    explicit SelfPlayAutoplayer(SelfPlayBot& bot);

    void BeforeFrame(engine::HeadlessRun& run) override;

private:
    SelfPlayBot& bot;
    bool held = false;
};
