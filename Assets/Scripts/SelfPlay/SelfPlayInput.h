#pragma once

#include "engine/core/InputSource.h"

class SelfPlayBot;

// The real window's input with the self-play bot's hand on the pointer:
// every frame the platform's own input is read as usual (so closing the
// window still quits and the screen size stays the platform's), then the
// pointer and the back key are replaced by what the bot does, turned into
// screen pixels through the main camera. The mouse is ignored meanwhile.
class SelfPlayInput : public engine::InputSource {
public:
    SelfPlayInput(engine::InputSource& platform, SelfPlayBot& bot);

    engine::InputState Poll() override;
    bool QuitRequested() const override { return platform.QuitRequested(); }
    bool NeedsEveryFrame() const override { return true; }

private:
    engine::InputSource& platform;
    SelfPlayBot& bot;
    engine::Vec2 lastPointer;
    bool held = false;
};
