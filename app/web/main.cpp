// The vellix page's program: reads the page's query parameters, waits until
// the page is prepared (one tab, the font, the first screen's pictures), then
// opens the store and the browser platform and hands the frame loop to the
// browser. Under ?autoplay=N the game's self-play session plays: the bot on
// the pointer and the table audited before every frame; a JSON line per
// match and a last line with the problems found go to the console.

#include "GameIdentity.h"
#include "GameLanguages.h"
#include "PageOptions.h"
#include "SelfPlay/SelfPlayRun.h"
#include "Session/GameSession.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/TemplateError.h"
#include "engine/web/WebBrowser.h"
#include "engine/web/WebKeyValueStore.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebSystem.h"

#include <iostream>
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
    {
        if (options.autoplay > 0)
            selfPlay.emplace(SelfPlayBot::Options { options.seed.value_or(std::random_device {}()), options.autoplay },
                SelfPlayRun::Report { { std::cout, "" }, { std::cerr, engine::Diagnostics::Prefix() } });
        session
            = std::make_unique<GameSession>(engine::Platform { platform.Clock(), platform.Input(), platform.Renderer(),
                                                platform.Audio(), platform.System(), store, platform.Files() },
                ApplicationOptions(),
                GameSession::Options {
                    { options.seed, options.noAds, options.debug }, selfPlay ? &*selfPlay : nullptr, {} });
    }

    void Start()
    {
        session->Start();
        platform.Run([this] { return Frame(); }, [this] { return session->App().GetScene().Time(); });
    }

private:
    engine::ApplicationOptions ApplicationOptions() const
    {
        engine::ApplicationOptions application;
        application.soundExtension = ".mp3";
        application.screenWidth = platform.ScreenWidth();
        application.screenHeight = platform.ScreenHeight();
        return application;
    }

    bool Frame()
    {
        bool goesOn = false;
        try {
            goesOn = session->Frame();
        } catch (const std::exception& error) {
            Fail(STOPPED_FAILURE, "the game stopped: ", error);
            return false;
        }
        if (!goesOn && selfPlay)
            selfPlay->ReportTotal();
        return goesOn;
    }

    const engine::AppIdentity identity = GameIdentity::Get();
    PageOptions options;
    engine::WebKeyValueStore store;
    engine::WebPlatform platform;
    std::optional<SelfPlayRun> selfPlay;
    std::unique_ptr<GameSession> session;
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
