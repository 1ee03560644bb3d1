#include "SettingManager.h"

#include "Data.h"
#include "GameRecordManager.h"
#include "Language.h"
#include "MainManager.h"
#include "engine/core/Button.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"

#include <functional>
#include <string>

namespace {

constexpr int SOUND_OFF = 0;
constexpr int SOUND_ON = 1;

void OnClick(engine::Node& node, std::function<void()> handler)
{
    node.Require<engine::Button>().AddClickHandler(std::move(handler));
}

void SetLabel(engine::Node& node, std::string text) { node.Require<engine::Text>().SetText(std::move(text)); }

void SetSentence(engine::Node& node, int id) { SetLabel(node, Language::sentence->at(id)); }

} // namespace

void SettingManager::OnCreate() { Init(); }

void SettingManager::Init()
{
    gameSpeedMax = Data::SETTING_GAME_SPEED_MAX;
    isInit = Data::SETTING_GAME_INIT_EXIST;
    engine::Node& setting = GetNode().Require("Scene/Setting");
    goGameSpeed = setting.Require("GameSpeed");
    BindOptionBlock(*goGameSpeed, Language::SETTING_GAME_SPEED_TITLE, goGameSpeedMessage, goGameSpeedArrowLeft,
        goGameSpeedArrowRight, &SettingManager::OnChangeGameSpeed);
    goSound = setting.Require("Sound");
    BindOptionBlock(*goSound, Language::SETTING_GAME_SOUND_TITLE, goSoundMessage, goSoundArrowLeft, goSoundArrowRight,
        &SettingManager::OnChangeSound);
    BindInitialize(setting);
    goInit->SetActive(isInit);
    UpdateGameSpeedMessage();
    UpdateSoundMessage();
}

// The speed and the sound blocks share their shape: a title, a message, and
// a left and right button that pass 0 and 1 to the block's change handler.
void SettingManager::BindOptionBlock(engine::Node& block, int titleId, engine::NodeHandle& message,
    engine::NodeHandle& buttonLeft, engine::NodeHandle& buttonRight, void (SettingManager::*change)(int))
{
    message = block.Require("Message");
    SetSentence(block.Require("Text"), titleId);
    buttonLeft = block.Require("ButtonLeft");
    buttonRight = block.Require("ButtonRight");
    OnClick(*buttonLeft, [this, change] { (this->*change)(0); });
    OnClick(*buttonRight, [this, change] { (this->*change)(1); });
}

void SettingManager::BindInitialize(engine::Node& setting)
{
    goInit = setting.Require("Initialize");
    goInitText = goInit->Require("Text");
    SetSentence(*goInitText, Language::INGAME_INITRECORD);
    goInitButton = goInit->Require("ButtonExecute");
    OnClick(*goInitButton, [this] { OnInitExecute(); });
    SetSentence(goInitButton->Require("Text"), Language::INGAME_INITRECORD_BUTTON);
    goInitConfirm = goInit->Require("Confirm");
    goInitConfirmMessage = goInitConfirm->Require("Message");
    SetSentence(*goInitConfirmMessage, Language::INGAME_INITRECORD_MESSAGE);
    goInitConfirmButtonOk = goInitConfirm->Require("ButtonOk");
    goInitConfirmButtonCancel = goInitConfirm->Require("ButtonCancel");
    OnClick(*goInitConfirmButtonOk, [this] { OnInitConfirm(true); });
    OnClick(*goInitConfirmButtonCancel, [this] { OnInitConfirm(false); });
    SetSentence(goInitConfirmButtonOk->Require("Text"), Language::INGAME_YES);
    SetSentence(goInitConfirmButtonCancel->Require("Text"), Language::INGAME_CANCEL);
}

// The speed is clamped to slow ... fast, never wrapped, and a press at either
// end still stores the options. The end is tested before the step, so a
// speed edited by hand to the 32-bit limits comes back into range instead of
// overflowing.
void SettingManager::OnChangeGameSpeed(int dir)
{
    MainManager& main = *MainManager::Instance();
    const int fastest = gameSpeedMax - 1;
    if (dir != 0)
        main.gameSpeed = main.gameSpeed >= fastest - 1 ? fastest : main.gameSpeed + 1;
    else
        main.gameSpeed = main.gameSpeed <= 1 ? 0 : main.gameSpeed - 1;
    UpdateGameSpeedMessage();
    main.Save(1);
}

// A speed out of range (a save file edited by hand) shows an empty text until
// the player steps it back.
void SettingManager::UpdateGameSpeedMessage()
{
    const int gameSpeed = MainManager::Instance()->gameSpeed;
    const bool known = gameSpeed >= Data::SETTING_GAME_SPEED_SLOW && gameSpeed <= Data::SETTING_GAME_SPEED_FAST;
    SetLabel(*goGameSpeedMessage,
        known ? Language::sentence->at(Language::SETTING_GAME_SPEED_SETTING_SLOW + gameSpeed) : std::string());
}

// The screen itself mutes or plays nothing: the match reads `sound`.
void SettingManager::OnChangeSound(int dir)
{
    MainManager& main = *MainManager::Instance();
    main.sound = dir;
    UpdateSoundMessage();
    main.Save(1);
}

// Like the speed, a sound value out of range shows an empty text rather
// than a sentence that does not exist.
void SettingManager::UpdateSoundMessage()
{
    const int sound = MainManager::Instance()->sound;
    const bool known = sound == SOUND_OFF || sound == SOUND_ON;
    SetLabel(*goSoundMessage, known ? Language::sentence->at(Language::INGAME_GUID_TEXT_OFF + sound) : std::string());
}

void SettingManager::OnInitExecute() { goInitConfirm->SetActive(true); }

// Only the ten statistics are reset; the options and the streaks stay.
void SettingManager::OnInitConfirm(bool flg)
{
    if (flg) {
        GameRecordManager* records = GameRecordManager::Instance();
        records->InitRecord();
        records->Save();
    }
    goInitConfirm->SetActive(false);
}

bool SettingManager::IsConfirmOpen() const { return goInitConfirm && goInitConfirm->ActiveSelf(); }

void SettingManager::VisitFields(engine::FieldVisitor& v)
{
    v.Field("gameSpeedMax", gameSpeedMax);
    v.Field("isInit", isInit);
}
