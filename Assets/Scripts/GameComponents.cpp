#include "GameComponents.h"

#include "Data.h"
#include "GameRecordManager.h"
#include "Language.h"
#include "MainManager.h"
#include "SoundManager.h"
#include "engine/core/ComponentRegistry.h"

void RegisterGameComponents(engine::ComponentRegistry& registry)
{
    registry.Register<MainManager>();
    registry.Register<SoundManager>();
    registry.Register<GameRecordManager>();

    registry.AddStaticReset(&Data::ResetStatics);
    registry.AddStaticReset(&Language::ResetStatics);
    registry.AddStaticReset(&MainManager::ResetStatics);
    registry.AddStaticReset(&SoundManager::ResetStatics);
    registry.AddStaticReset(&GameRecordManager::ResetStatics);
}
