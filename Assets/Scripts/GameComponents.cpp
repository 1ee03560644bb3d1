/*
 * Registers the behaviour types by template argument and the static resets by function address,
 * which is why the header of each class named below is included here.
 */
#include "GameComponents.h"

#include "Ads/InterstitialScene.h"
#include "Ads/ReelbreakInterstitial.h"
#include "CreateHelp.h"
#include "CreateRecord.h"
#include "Data.h"
#include "GameKeyboard.h"
#include "GameManager.h"
#include "GameRecordManager.h"
#include "Language.h"
#include "MainManager.h"
#include "OtherGamesManager.h"
#include "SaveNotice.h"
#include "SetWindowFrame.h"
#include "SettingManager.h"
#include "SoundManager.h"
#include "TitleManager.h"
#include "Version.h"
#include "engine/core/ComponentRegistry.h"

void RegisterGameComponents(engine::ComponentRegistry& registry)
{
    registry.Register<MainManager>();
    registry.Register<GameManager>();
    registry.Register<GameKeyboard>();
    registry.Register<SoundManager>();
    registry.Register<GameRecordManager>();
    registry.Register<SetWindowFrame>();
    registry.Register<Version>();
    registry.Register<InterstitialScene>();
    registry.Register<ReelbreakInterstitial>();
    registry.Register<TitleManager>();
    registry.Register<CreateRecord>();
    registry.Register<CreateHelp>();
    registry.Register<SettingManager>();
    registry.Register<OtherGamesManager>();
    registry.Register<SaveNotice>();

    // Static members outlive an application instance within the same process. Without this reset
    // metricsReady would stay true, and EnsureDisplayMetrics would return early and keep the
    // earlier instance's screen size, say 1080 by 1920, on a different screen.
    registry.AddStaticReset(&Data::ResetStatics);
    registry.AddStaticReset(&Language::ResetStatics);
    registry.AddStaticReset(&MainManager::ResetStatics);
    registry.AddStaticReset(&SoundManager::ResetStatics);
    registry.AddStaticReset(&GameRecordManager::ResetStatics);
}
