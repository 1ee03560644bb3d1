#pragma once

#include "GameStart.h"
#include "SelfPlay/SelfPlayInput.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Session.h"

#include <functional>
#include <optional>

class SelfPlayRun;

// The game running on one platform, the same on every one of them (the
// desktop window, the page, the scenario runner): the game's components,
// the application on the platform's pieces, the first scene started as the
// player asked (GameStart), and, under self-play, the bot's hand on the
// pointer and the table audited before every frame. The platform owns the
// loop and calls Frame.
class GameSession : public engine::Session {
public:
    struct Options {
        GameStart start;
        SelfPlayRun* selfPlay = nullptr; // none: the player's own hand plays
        // Components beside the game's, for a runner's demo scenes.
        std::function<void(engine::ComponentRegistry&)> moreComponents;
    };

    // `application` holds what the platform decides (its screen, the kind
    // of sound it plays, a seed of its own); the start's wishes go over it.
    GameSession(const engine::Platform& platform, engine::ApplicationOptions application, Options options);

    // Loads the first scene; throws TemplateError when it cannot be built.
    void Start() { app->Start(); }
    engine::Application& App() override { return *app; }
    bool Frame() override;

private:
    engine::InputSource& Input(engine::InputSource& platform);

    engine::ComponentRegistry registry;
    SelfPlayRun* selfPlay;
    std::optional<SelfPlayInput> selfPlayInput;
    std::optional<engine::Application> app;
};
