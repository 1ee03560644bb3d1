// The vellix page's program: reads the page's query parameters, waits until
// the page is prepared (one tab, the font, the first screen's pictures), then
// opens the store and the browser platform and hands the frame loop to the
// browser. Under ?autoplay=N the self-play bot plays on the pointer and the
// table is audited before every frame, as in the soak; a JSON line per match
// and a last line with the problems found go to the console.

#include "GameComponents.h"
#include "GameIdentity.h"
#include "GameLanguages.h"
#include "GameStart.h"
#include "MatchAudit.h"
#include "PageOptions.h"
#include "SelfPlayBot.h"
#include "SelfPlayInput.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/TemplateError.h"
#include "engine/web/WebBrowser.h"
#include "engine/web/WebKeyValueStore.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebSystem.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* RESOURCE_ROOT = "/resources";
constexpr const char* SAVE_KEY = "vellix.save";
constexpr const char* ONE_TAB_LOCK = "vellix.game";

// The page's own notes that say in both languages why the game cannot go
// on; the error's own words follow the note as they are.
constexpr const char* RESOURCE_FAILURE = "resource";
constexpr const char* STOPPED_FAILURE = "stopped";
constexpr const char* OTHER_FAILURE = "";
constexpr const char* UNUSABLE_RESOURCE = "a game resource cannot be used: ";

// On the console, and on the page in place of the game.
void Fail(const char* reason, const std::string& lead, const std::exception& error)
{
    std::cerr << engine::Diagnostics::Prefix() << lead << error.what() << std::endl;
    vx_failed(reason, error.what());
}

// One running game, made once the page is prepared and kept for the life of
// the page.
class PageGame {
public:
    explicit PageGame(PageOptions pageOptions)
        : options(std::move(pageOptions))
        , store(SAVE_KEY, identity.shortName)
        , platform(identity, RESOURCE_ROOT, options.language)
        , bot({ options.seed.value_or(std::random_device {}()), options.autoplay })
        , botInput(platform.Input(), bot)
    {
        RegisterGameComponents(registry);
        engine::InputSource& input
            = options.autoplay > 0 ? static_cast<engine::InputSource&>(botInput) : platform.Input();
        app = std::make_unique<engine::Application>(engine::Platform { platform.Clock(), input, platform.Renderer(),
                                                        platform.Audio(), platform.System(), store, platform.Files() },
            registry, ApplicationOptions());
        bot.onMatch = [this](const SelfPlayBot::MatchSummary& match) {
            std::printf("%s\n", match.Line().c_str());
            ++results[match.result];
            frames += match.frames;
        };
    }

    void Start()
    {
        app->Start();
        platform.Run([this] { return Frame(); }, [this] { return app->GetScene().Time(); });
    }

private:
    engine::ApplicationOptions ApplicationOptions() const
    {
        engine::ApplicationOptions application;
        application.soundExtension = ".mp3";
        GameStart { options.seed, options.noAds, options.debug }.ApplyTo(application);
        application.screenWidth = platform.ScreenWidth();
        application.screenHeight = platform.ScreenHeight();
        return application;
    }

    bool Frame()
    {
        if (options.autoplay > 0)
            Audit();
        bool goesOn = false;
        try {
            goesOn = app->RunFrame();
        } catch (const std::exception& error) {
            Fail(STOPPED_FAILURE, "the game stopped: ", error);
            return false;
        }
        if (!goesOn && options.autoplay > 0)
            std::printf("%s\n",
                nlohmann::json({ { "matches", bot.MatchesPlayed() }, { "results", results }, { "frames", frames },
                                   { "problems", problems } })
                    .dump()
                    .c_str());
        return goesOn;
    }

    // The table as the last frame left it; a match that no longer moves
    // ends the game, so a run ends instead of hanging.
    void Audit()
    {
        engine::Scene& scene = app->GetScene();
        for (const std::string& problem : audit.Check(scene)) {
            std::fprintf(stderr, "%sframe %llu: %s\n", engine::Diagnostics::Prefix().c_str(),
                static_cast<unsigned long long>(scene.Frame()), problem.c_str());
            ++problems;
        }
        if (audit.IsStuck())
            scene.Quit();
    }

    const engine::AppIdentity identity = GameIdentity::Get();
    PageOptions options;
    engine::WebKeyValueStore store;
    engine::WebPlatform platform;
    SelfPlayBot bot;
    SelfPlayInput botInput;
    MatchAudit audit;
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::Application> app;
    std::map<std::string, int> results;
    uint64_t frames = 0;
    int problems = 0;
};

PageOptions pageOptions;

void OnPrepared(void*)
{
    try {
        static PageGame game(pageOptions);
        game.Start();
    } catch (const engine::TemplateError& error) {
        Fail(RESOURCE_FAILURE, UNUSABLE_RESOURCE, error);
    } catch (const std::exception& error) {
        Fail(OTHER_FAILURE, "", error);
    }
}

// The page fetches the first screen's pictures of one language, so the
// language is chosen here, once, as the game chooses it: ?lang='s, else the
// first of the browser's that the game speaks; the game is then told that
// one alone.
void OnStartPackage(void*)
{
    std::optional<GameLanguages> languages;
    try {
        languages = GameLanguages::Read(GameLanguages::FolderReader(RESOURCE_ROOT));
    } catch (const engine::TemplateError& error) {
        Fail(RESOURCE_FAILURE, UNUSABLE_RESOURCE, error);
        return;
    }
    pageOptions = PageOptions::Parse(engine::WebSystem::PageQuery(), languages->Codes());
    for (const std::string& problem : pageOptions.problems)
        vx_console_warn(problem.c_str());
    pageOptions.language = (pageOptions.language ? *languages->Find(*pageOptions.language)
                                                 : languages->Pick(engine::WebSystem::BrowserLanguages()))
                               .code;
    vx_prepare(RESOURCE_ROOT, ONE_TAB_LOCK, pageOptions.language->c_str(), &OnPrepared, nullptr);
}

} // namespace

int main()
{
    const engine::AppIdentity identity = GameIdentity::Get();
    engine::Diagnostics::SetProgram(identity.shortName);
    vx_identify(engine::Diagnostics::Prefix().c_str(), identity.fontFamily.c_str(), identity.fontFile.c_str(),
        identity.systemFont.family.c_str());
    vx_start_package(RESOURCE_ROOT, &OnStartPackage, nullptr);
    return 0;
}
