#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"

// The settings screen of the title: the opponent's speed (slow, normal,
// fast), sound during play (off, on) and the reset of the statistics behind
// a confirmation. It binds the screen's buttons and texts once, when the
// title is created; every change is shown and stored at once. The options
// live in the application controller and the statistics in the record
// store; the title controller shows and hides the screen.
class SettingManager : public engine::Behaviour {
    ENGINE_COMPONENT(SettingManager)
public:
    void Init();
    void OnChangeGameSpeed(int dir);
    void UpdateGameSpeedMessage();
    void OnChangeSound(int dir);
    void UpdateSoundMessage();
    void OnInitExecute();
    void OnInitConfirm(bool flg);
    bool IsConfirmOpen() const;

    void OnCreate() override;
    void VisitFields(engine::FieldVisitor& v) override;

    int gameSpeedMax = 0;
    bool isInit = false;
    engine::NodeHandle goGameSpeed;
    engine::NodeHandle goGameSpeedMessage;
    engine::NodeHandle goGameSpeedArrowLeft;
    engine::NodeHandle goGameSpeedArrowRight;
    engine::NodeHandle goSound;
    engine::NodeHandle goSoundMessage;
    engine::NodeHandle goSoundArrowLeft;
    engine::NodeHandle goSoundArrowRight;
    engine::NodeHandle goInit;
    engine::NodeHandle goInitText;
    engine::NodeHandle goInitButton;
    engine::NodeHandle goInitConfirm;
    engine::NodeHandle goInitConfirmMessage;
    engine::NodeHandle goInitConfirmButtonOk;
    engine::NodeHandle goInitConfirmButtonCancel;

private:
    void BindOptionBlock(engine::Node& block, int titleId, engine::NodeHandle& message, engine::NodeHandle& buttonLeft,
        engine::NodeHandle& buttonRight, void (SettingManager::*change)(int));
    void BindInitialize(engine::Node& setting);
};
