#include "MainManager.h"

#include "Ads/InterstitialScene.h"
#include "Data.h"
#include "GameLanguages.h"
#include "GameRecordManager.h"
#include "Language.h"
#include "MatchResult.h"
#include "SoundManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"
#include "engine/core/UrlEscape.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace {

// Changing one of these keys makes Load miss the value an earlier run stored under the old one.
const std::string KEY_THANKS = std::string(Data::DATA_SAVE) + "thanks_";
const std::string KEY_OPTION = std::string(Data::DATA_SAVE) + "option_";
const std::string KEY_OPTION_SOUND = std::string(Data::DATA_SAVE) + "option_sound";
const std::string KEY_CONTINUE_WIN = std::string(Data::DATA_SAVE) + "game_001";
const std::string KEY_CONTINUE_LOSE = std::string(Data::DATA_SAVE) + "game_002";

// In the order of State's values, which VisitFields pairs with these names: 2 is "Game".
constexpr std::string_view STATE_NAMES[] = { "Init", "Title", "Game", "Finish" };

constexpr std::string_view JAPANESE = "ja";

constexpr const char* TWEET_ADDRESS = "https://twitter.com/intent/tweet?text=";
constexpr const char* STORE_PAGE_ADDRESS = "https://play.google.com/store/apps/details?id=";

// Both differ from SoundManager's initial 0.25 and 0.3; its setters skip an equal value, so these
// do reach the channels.
constexpr float START_BGM_VOLUME = 0.15f;
constexpr float START_SE_VOLUME = 0.25f;

} // namespace

MainManager::MainManager()
    : playerNameList { "Bob", "Tom", "John", "Nancy", "Anne", "Lucy", "Ryoma", "Nobu", "Ichiro", "Risa", "Karin",
        "Tao" }
{
}

MainManager* MainManager::Instance() { return instance.Get(); }

void MainManager::ResetStatics() { instance.Reset(); }

bool MainManager::IsJa() const
{
    const SpokenLanguage* spoken = Language::Spoken();
    return spoken && spoken->code == JAPANESE;
}

// A number outside the list is a caller's mistake; it names nobody rather
// than reading past the end of the list.
std::string MainManager::GetPlayerName(int no) const
{
    // Valid numbers are 0 to 11; -1 or 12 gives an empty name.
    if (no < 0 || static_cast<size_t>(no) >= playerNameList.size())
        return {};
    return playerNameList[static_cast<size_t>(no)];
}

void MainManager::Save(int save) { GetScene().Store().SetInts(SaveBatch(save)); }

engine::KeyValueStore::Batch MainManager::SaveBatch(int save) const
{
    // Stored as 1 or 0; Load takes only 1 as true.
    if (save == 0)
        return { { KEY_THANKS, isThanksCard ? 1 : 0 } };
    return {
        { KEY_OPTION, gameSpeed },
        { KEY_OPTION_SOUND, sound },
        { KEY_CONTINUE_WIN, continueWin },
        { KEY_CONTINUE_LOSE, continueLose },
    };
}

// Overwrites the values in memory, so a change not yet saved is lost.
void MainManager::Load()
{
    const engine::KeyValueStore& store = GetScene().Store();
    isThanksCard = store.GetInt(KEY_THANKS) == 1;
    gameSpeed = store.GetInt(KEY_OPTION);
    sound = store.GetInt(KEY_OPTION_SOUND);
    continueWin = store.GetInt(KEY_CONTINUE_WIN);
    continueLose = store.GetInt(KEY_CONTINUE_LOSE);
}

// The body and the store link travel as one escaped `text` value, so the
// link's own "?" and "=" cannot split the tweet address. Both go over https:
// the address carries the player's text, which a plain link would send
// unencrypted.
void MainManager::OnTwitterButton()
{
    engine::SystemServices& system = GetScene().System();
    const std::string storeLink = STORE_PAGE_ADDRESS + system.AppIdentifier();
    // A phone's share sheet takes the body and the link apart again.
    const std::string body = Language::sentence->at(Language::TWITTER);
    system.Share({ body, storeLink, TWEET_ADDRESS + engine::EscapeUrlValue(body + storeLink) });
}

void MainManager::PlayMovieAd()
{
    if (InterstitialScene* hook = InterstitialHook())
        hook->OnPlay();
}

void MainManager::OnStartUp()
{
    engine::Scene& scene = GetScene();
    scene.SetTargetFrameRate(Data::TARGET_FRAME_RATE);
    ChooseLanguage();
    scene.RegisterInspectable("Data", &Data::VisitDisplayMetrics);
    SetCameraFitter();

    gameSpeed = Data::SETTING_GAME_SPEED_NORMAL;
    sound = 0;
    if (!scene.Store().HasKey(KEY_OPTION))
        scene.Store().SetInts({ { KEY_OPTION, Data::SETTING_GAME_SPEED_NORMAL }, { KEY_OPTION_SOUND, 0 } });
    continueWin = 0;
    continueLose = 0;
    if (SoundManager* soundManager = SoundManager::Instance()) {
        soundManager->SetVolumeBgm(START_BGM_VOLUME);
        soundManager->SetVolumeSe(START_SE_VOLUME);
    }
    Load();
    state = State::Init;
}

// The first of the system's languages that the game speaks, else its
// fallback, English.
void MainManager::ChooseLanguage()
{
    engine::Resources& resources = GetScene().GetResources();
    const auto languages = std::make_shared<const GameLanguages>(
        GameLanguages::Read([&resources](std::string_view path) { return resources.LoadTemplate(path); }));
    Language::Speak(languages, languages->Pick(GetScene().System().PreferredLanguages()));
}

void MainManager::OnFrame()
{
    switch (state) {
    case State::Init:
        if (GameRecordManager* records = GameRecordManager::Instance()) {
            records->Load();
            MatchResult::RecordLeftMatch(GetScene().Store());
        }
        if (InterstitialScene* hook = InterstitialHook())
            hook->OnLoad();
        state = State::Title;
        break;
    case State::Title:
        LoadTitleManager();
        state = State::Finish;
        break;
    case State::Game:
        LoadGameManager();
        state = State::Finish;
        break;
    case State::Finish:
        break;
    }
}

void MainManager::VisitFields(engine::FieldVisitor& v)
{
    v.Enum("state", state, STATE_NAMES);
    v.Field("goMenu", goMenu);
    v.Field("goGame", goGame);
    v.Field("isThanksCard", isThanksCard);
    v.Field("gameSpeed", gameSpeed);
    v.Field("sound", sound);
    v.Field("continueWin", continueWin);
    v.Field("continueLose", continueLose);
    v.Field("goInterstitialScene", goInterstitialScene);
    v.Field("isDebug", isDebug);
}

void MainManager::LoadTitleManager()
{
    // The match goes first; a title that is still alive is kept rather than built twice.
    DestroyScreen(goGame);
    if (goMenu)
        return;
    goMenu = CreateScreen("Prefabs/TitleManager", "TitleManager");
}

// No check for a live match: a match is always left through its own title
// button, which destroys its node before asking for the title.
void MainManager::LoadGameManager()
{
    DestroyScreen(goMenu);
    goGame = CreateScreen("Prefabs/GameManager", "GameManager");
}

// Leaves the handle empty even if the node was already gone, so asking twice is harmless.
void MainManager::DestroyScreen(engine::NodeHandle& screen)
{
    if (screen)
        screen->Destroy();
    screen.Reset();
}

engine::Node* MainManager::CreateScreen(std::string_view templatePath, std::string name)
{
    engine::Node* screen = GetScene().Instantiate(templatePath);
    screen->SetName(std::move(name));
    screen->SetActive(true);
    return screen;
}

// Narrower than 9:16 shows the full design width with room above and below;
// 9:16 or wider shows the full design height.
void MainManager::SetCameraFitter()
{
    // Must come first: the ratios below are read from these metrics.
    Data::EnsureDisplayMetrics();
    float halfHeight = static_cast<float>(Data::SCREEN_HEIGHT) * 0.5f;
    // Ratios are width over height. A 1:2 device against the 9:16 design gives 0.5625 / 0.5 =
    // 1.125, so the view grows 12.5% taller and its width stays at the design width.
    if (Data::AspectRatio > Data::DeviceAspectRatio)
        halfHeight = Data::AspectRatio / Data::DeviceAspectRatio * static_cast<float>(Data::SCREEN_HEIGHT) * 0.5f;
    GetScene().MainCamera().SetOrthographicSize(halfHeight);
}

InterstitialScene* MainManager::InterstitialHook() const
{
    // With the advert node left out the handle is empty, and both callers then do nothing.
    return goInterstitialScene ? goInterstitialScene->GetComponent<InterstitialScene>() : nullptr;
}
