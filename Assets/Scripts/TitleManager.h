#pragma once

#include "CatalogManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"

#include <array>
#include <string>

namespace engine {
class Node;
}

// The title controller: sits on the root of "Prefabs/TitleManager" beside
// the record and help page builders and the settings screen, and runs the
// menu with its five buttons and the record, help and settings screens that
// the menu opens. It keeps nothing between visits: the application
// controller builds the title anew after every match.
//
// Buttons only write `state` (clicks come after the frame steps), and the
// next frame's step shows the screens; that is why the back buttons go to
// `menu`, whose step hides every screen and shows the menu. The back key
// acts as it goes down: on the waiting menu it quits, on a screen it is
// that screen's back button (over the reset question, its CANCEL).
class TitleManager : public engine::Behaviour {
    ENGINE_COMPONENT(TitleManager)
public:
    enum class State {
        init = 0,
        menu = 1,
        record_pre = 2,
        record = 3,
        help = 4,
        setting = 5,
        main = 6,
        finish = 7,
    };

    State GetState() const { return state; }
    CatalogManager& Catalog() { return catalog; }

    void Init();
    void Run();
    void Draw();
    void CheckBackKey();
    void OnButtonBack();

    void OnGameStartButton();
    void OnButtonMenuRecord();
    void OnButtonMenuHelp();
    void OnButtonMenuOption();
    void UpdateRecordScore();
    void SetRecordText();

    // The text "D8" makes of a statistic: at least eight digits, a minus
    // sign before them when negative, longer numbers uncut.
    static std::string FormatD8(int value);

    void OnCreate() override;
    void OnFrame() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::NodeHandle goScene;
    engine::NodeHandle goMenu;
    engine::NodeHandle goRecord;
    engine::NodeHandle goHelp;
    engine::NodeHandle goSetting;
    engine::NodeHandle goMenuBg;
    engine::NodeHandle goMenuBgEn;
    engine::NodeHandle goMenuStartButton;
    engine::NodeHandle goMenuRecordButton;
    engine::NodeHandle goMenuHelpButton;
    engine::NodeHandle goMenuOptionButton;
    engine::NodeHandle goMenuTwitterButton;
    engine::NodeHandle goRecordPage;
    engine::NodeHandle goRecordPoint;
    engine::NodeHandle goRecordSwipe;
    engine::NodeHandle goRecordArrowRight;
    engine::NodeHandle goRecordArrowLeft;
    engine::NodeHandle goRecordButtonBack;
    engine::NodeHandle goHelpPage;
    engine::NodeHandle goHelpPage3_b;
    engine::NodeHandle goHelpPoint;
    engine::NodeHandle goHelpSwipe;
    engine::NodeHandle goHelpArrowRight;
    engine::NodeHandle goHelpArrowLeft;
    engine::NodeHandle goHelpButtonBack;
    std::array<engine::NodeHandle, 6> goHelpOtherGames;
    engine::NodeHandle goSettingButtonBack;

private:
    void BindMenu();
    void ShowMenuBackground();
    // The swipe surface, the arrows and the back button of a paged screen.
    void BindPagedScreen(engine::Node& screen, engine::NodeHandle& swipe, engine::NodeHandle& arrowRight,
        engine::NodeHandle& arrowLeft, engine::NodeHandle& buttonBack);
    void BindBackButton(engine::Node& button);
    void OpenCatalog(
        int pageNum, engine::Node& page, engine::Node& point, engine::Node& arrowLeft, engine::Node& arrowRight);
    void ShowOnlyMenu();
    void FollowHelpPage();

    State state = State::init;
    CatalogManager catalog;
    bool backWasHeld = false; // in the previous frame
};
