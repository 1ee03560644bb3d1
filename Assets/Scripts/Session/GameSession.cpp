#include "GameSession.h"

#include "GameComponents.h"
#include "SelfPlay/SelfPlayRun.h"

GameSession::GameSession(const engine::Platform& platform, engine::ApplicationOptions application, Options options)
    : selfPlay(options.selfPlay)
{
    RegisterGameComponents(registry);
    if (options.moreComponents)
        options.moreComponents(registry);
    options.start.ApplyTo(application);
    app.emplace(engine::Platform { platform.clock, Input(platform.input), platform.renderer, platform.audio,
                    platform.system, platform.store, platform.files },
        registry, std::move(application));
}

// Under self-play the bot's hand replaces the pointer; the platform's own
// events (closing the window, above all) still come through.
engine::InputSource& GameSession::Input(engine::InputSource& platform)
{
    if (!selfPlay)
        return platform;
    return selfPlayInput.emplace(platform, selfPlay->Bot());
}

bool GameSession::Frame()
{
    if (selfPlay)
        selfPlay->Audit(app->GetScene());
    return app->RunFrame();
}
