#pragma once

#include "SingleInstance.h"
#include "engine/core/Behaviour.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/NodeHandle.h"

#include <array>
#include <string>
#include <string_view>

class InterstitialScene;

// The one long-lived controller: owns the options, the streaks and the
// thanks-card flag, and keeps exactly one screen (title or match) alive,
// switching on the frame after another screen writes `state`. Its first
// frame loads the statistics and counts a match that the last run left
// unrecorded (see MatchResult) before the title shows them.
class MainManager : public engine::Behaviour {
    ENGINE_COMPONENT(MainManager)
public:
    enum class State { Init = 0, Title = 1, Game = 2, Finish = 3 };

    MainManager();

    // The cached instance; searched for in the live scene when none is cached.
    static MainManager* Instance();
    static void ResetStatics();

    // Whether the language chosen at start-up is Japanese.
    bool IsJa() const;
    std::string GetPlayerName(int no) const;
    // 0: only the thanks flag; anything else: the options and streaks.
    void Save(int save);
    // What Save(save) writes, for a caller that writes it in one batch with
    // more (the match result, with the statistics).
    engine::KeyValueStore::Batch SaveBatch(int save) const;
    void Load();
    void OnTwitterButton();
    void PlayMovieAd();

    void OnStartUp() override;
    void OnFrame() override;
    void VisitFields(engine::FieldVisitor& v) override;

    State state = State::Init;
    engine::NodeHandle goMenu;
    engine::NodeHandle goGame;
    std::array<std::string, 12> playerNameList;
    bool isThanksCard = false;
    int gameSpeed = 0;
    int sound = 0;
    int continueWin = 0;
    int continueLose = 0;
    engine::NodeHandle goInterstitialScene; // set in the scene
    bool isDebug = false; // set in the scene (--debug)

private:
    void LoadTitleManager();
    void LoadGameManager();
    void ChooseLanguage();
    void SetCameraFitter();
    static void DestroyScreen(engine::NodeHandle& screen);
    engine::Node* CreateScreen(std::string_view templatePath, std::string name);
    InterstitialScene* InterstitialHook() const;

    static inline SingleInstance<MainManager> instance;
};
