#include "TitleManager.h"

#include "Data.h"
#include "DataGameRecord.h"
#include "GameRecordManager.h"
#include "Language.h"
#include "MainManager.h"
#include "SettingManager.h"
#include "SpokenLanguage.h"
#include "engine/core/Button.h"
#include "engine/core/DragTrigger.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace {

// The names stand in the order of State's values, 0 for init up to 7 for finish, so a new state
// needs its name at the same place.
constexpr std::string_view STATE_NAMES[]
    = { "init", "menu", "record_pre", "record", "help", "setting", "main", "finish" };

// The help page that carries the other-games buttons.
constexpr int HELP_OTHER_GAMES_PAGE = 2;
// The record screen lists the first ten statistics.
constexpr int RECORD_ROWS = 10;
constexpr size_t D8_DIGITS = 8;

// Most handlers passed in here capture `this`, so the controller has to live for as long as its
// buttons can be clicked.
void OnClick(engine::Node& node, std::function<void()> handler)
{
    node.Require<engine::Button>().AddClickHandler(std::move(handler));
}

void SetLabel(engine::Node& node, std::string text) { node.Require<engine::Text>().SetText(std::move(text)); }

} // namespace

void TitleManager::OnCreate() { Init(); }

void TitleManager::Init()
{
    catalog = CatalogManager();
    goScene = GetNode().Require("Scene");
    goMenu = goScene->Require("Menu");
    goRecord = goScene->Require("Record");
    goHelp = goScene->Require("Help");
    goSetting = goScene->Require("Setting");
    BindMenu();

    goRecordPage = goRecord->Require("Page");
    goRecordPoint = goRecord->Require("Point");
    BindPagedScreen(*goRecord, goRecordSwipe, goRecordArrowRight, goRecordArrowLeft, goRecordButtonBack);

    goHelpPage = goHelp->Require("Page");
    goHelpPage3_b = goHelp->Require("Page3_b");
    goHelpPoint = goHelp->Require("Point");
    BindPagedScreen(*goHelp, goHelpSwipe, goHelpArrowRight, goHelpArrowLeft, goHelpButtonBack);
    for (size_t i = 0; i < goHelpOtherGames.size(); ++i)
        goHelpOtherGames[i] = goHelp->Require("Page3_b/Button" + std::to_string(i + 1));

    goSettingButtonBack = goSetting->Require("ButtonBack");
    BindBackButton(*goSettingButtonBack);

    ShowMenuBackground();
    state = State::init;
}

// The captions of the five menu buttons are the template's own.
void TitleManager::BindMenu()
{
    goMenuBg = goMenu->Require("Bg");
    goMenuBgEn = goMenu->Require("Bg_en");
    goMenuStartButton = goMenu->Require("ButtonStart");
    goMenuRecordButton = goMenu->Require("ButtonRecord");
    goMenuHelpButton = goMenu->Require("ButtonHelp");
    goMenuOptionButton = goMenu->Require("ButtonSetting");
    goMenuTwitterButton = goMenu->Require("ButtonTwitter");
    OnClick(*goMenuStartButton, [this] { OnGameStartButton(); });
    OnClick(*goMenuRecordButton, [this] { OnButtonMenuRecord(); });
    OnClick(*goMenuHelpButton, [this] { OnButtonMenuHelp(); });
    OnClick(*goMenuOptionButton, [this] { OnButtonMenuOption(); });
    OnClick(*goMenuTwitterButton, [] { MainManager::Instance()->OnTwitterButton(); });
}

// Bg stands for Japanese and Bg_en for every other language; the one shown
// carries the title lettered in the language chosen at start-up.
void TitleManager::ShowMenuBackground()
{
    const bool isJa = MainManager::Instance()->IsJa();
    goMenuBg->SetActive(isJa);
    goMenuBgEn->SetActive(!isJa);
    engine::Node& shown = isJa ? *goMenuBg : *goMenuBgEn;
    shown.Require<engine::Image>().SetPicture(
        GetScene().GetResources().LoadPicture(Language::Spoken()->TitlePicture()));
}

void TitleManager::BindPagedScreen(engine::Node& screen, engine::NodeHandle& swipe, engine::NodeHandle& arrowRight,
    engine::NodeHandle& arrowLeft, engine::NodeHandle& buttonBack)
{
    swipe = screen.Require("Swipe");
    arrowRight = screen.Require("ArrowRight");
    arrowLeft = screen.Require("ArrowLeft");
    buttonBack = screen.Require("BackButton");
    BindBackButton(*buttonBack);
    engine::DragTrigger& trigger = swipe->Require<engine::DragTrigger>();
    engine::DragTrigger::Entry* begin = trigger.FindEntry(engine::DragEventKind::BeginDrag);
    engine::DragTrigger::Entry* drag = trigger.FindEntry(engine::DragEventKind::Drag);
    if (!begin || !drag)
        swipe->FailTemplate("its DragTrigger needs entries for the beginDrag and drag events");
    begin->handlers.push_back([this](const engine::PointerEvent&) { catalog.OnSwipeBegin(); });
    drag->handlers.push_back([this](const engine::PointerEvent& event) { catalog.OnSwipe(event); });
    OnClick(*arrowRight, [this] { catalog.OnCatalogNextPage(); });
    OnClick(*arrowLeft, [this] { catalog.OnCatalogPrevPage(); });
}

void TitleManager::BindBackButton(engine::Node& button)
{
    OnClick(button, [this] { OnButtonBack(); });
    SetLabel(button.Require("Text"), Language::sentence->at(Language::INGAME_BACK));
}

void TitleManager::OnFrame()
{
    // Run comes first, so Draw acts on the state that Run and the back key leave behind, not on
    // the one the frame began with.
    Run();
    Draw();
}

// The catalogue advances by the fixed step, not by the measured frame time.
void TitleManager::Run()
{
    // One case runs per frame: the first step goes from init to menu, the second from menu to
    // finish. The menu case therefore arranges the screens once, and finish is the state in which
    // the menu waits for a click.
    switch (state) {
    case State::init:
        state = State::menu;
        break;
    case State::menu:
        ShowOnlyMenu();
        state = State::finish;
        break;
    case State::record:
        if (goRecordPoint->ActiveSelf())
            catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
        catalog.OnMove();
        break;
    case State::help:
        if (goHelpPoint->ActiveSelf())
            catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
        FollowHelpPage();
        break;
    case State::record_pre:
    case State::setting:
    case State::main:
    case State::finish:
        break;
    }
    // Checked after the switch, so a held key has the last word on the frame's state: an open
    // record screen still takes this step and then goes to main.
    CheckBackKey();
}

void TitleManager::Draw()
{
    if (state == State::record || state == State::help)
        catalog.OnMove();
}

void TitleManager::ShowOnlyMenu()
{
    goMenu->SetActive(true);
    goRecord->SetActive(false);
    goHelp->SetActive(false);
    goSetting->SetActive(false);
}

// The overlay follows the page index, which changes as a slide starts: it
// appears as the slide towards the last page begins.
void TitleManager::FollowHelpPage()
{
    const bool onOtherGamesPage = catalog.NowPageIndex() == HELP_OTHER_GAMES_PAGE;
    // Written only when it differs, so SetActive is called when the page changes and not in every
    // frame.
    if (onOtherGamesPage != goHelpPage3_b->ActiveSelf())
        goHelpPage3_b->SetActive(onOtherGamesPage);
}

// The back key acts once per press, when it goes down: a key still held as
// a screen closes must not quit the game from the menu that comes back,
// which a key read as held would do a frame later. On a screen the key is
// the screen's own back button; over the settings' reset question it is
// the question's CANCEL.
void TitleManager::CheckBackKey()
{
    const bool held = GetScene().Input().backHeld;
    const bool isPress = held && !backWasHeld;
    backWasHeld = held;
    if (!isPress)
        return;
    switch (state) {
    case State::finish:
        GetScene().Quit();
        break;
    case State::record:
    case State::help:
        OnButtonBack();
        break;
    case State::setting:
        if (SettingManager* settings = GetNode().GetComponent<SettingManager>(); settings && settings->IsConfirmOpen())
            settings->OnInitConfirm(false);
        else
            OnButtonBack();
        break;
    case State::init:
    case State::menu:
    case State::record_pre:
    case State::main:
        break;
    }
}

// The three back buttons only write the state; the next step hides every
// screen and shows the menu.
void TitleManager::OnButtonBack() { state = State::menu; }

// The play is counted and stored now, before the match exists.
void TitleManager::OnGameStartButton()
{
    MainManager::Instance()->state = MainManager::State::Game;
    GameRecordManager* records = GameRecordManager::Instance();
    // The count goes up before Save, so the stored total includes this play.
    records->AddRecord(DataGameRecord::RECORD_TOTAL_PLAY, 1);
    records->Save();
    state = State::main;
}

// The first page is placed and the texts are filled before the state changes, so the first step in
// record finds the screen complete.
void TitleManager::OnButtonMenuRecord()
{
    OpenCatalog(Data::RECORD_PAGE_MAX, *goRecordPage, *goRecordPoint, *goRecordArrowLeft, *goRecordArrowRight);
    goRecord->SetActive(true);
    goMenu->SetActive(false);
    UpdateRecordScore();
    SetRecordText();
    state = State::record;
}

void TitleManager::OnButtonMenuHelp()
{
    OpenCatalog(Data::HELP_PAGE_MAX, *goHelpPage, *goHelpPoint, *goHelpArrowLeft, *goHelpArrowRight);
    goHelp->SetActive(true);
    goMenu->SetActive(false);
    // The overlay may still be on from an earlier visit that ended on its page, and FollowHelpPage
    // would switch it off only in the next frame.
    goHelpPage3_b->SetActive(false);
    state = State::help;
}

void TitleManager::OnButtonMenuOption()
{
    goSetting->SetActive(true);
    goMenu->SetActive(false);
    state = State::setting;
}

// The screen opens after this frame's steps and is drawn before the next
// one, so its first page, dot and arrows are put in place now: otherwise its
// first frame shows the page it was left on.
void TitleManager::OpenCatalog(
    int pageNum, engine::Node& page, engine::Node& point, engine::Node& arrowLeft, engine::Node& arrowRight)
{
    catalog.Init(pageNum);
    catalog.SetGameObject(page);
    catalog.SetGameObject(point);
    catalog.SetGameObject(arrowLeft);
    catalog.SetGameObject(arrowRight);
    catalog.OnMove();
}

// The values are read afresh at every opening.
void TitleManager::UpdateRecordScore()
{
    GameRecordManager* records = GameRecordManager::Instance();
    for (int i = 0; i < RECORD_ROWS; ++i)
        SetLabel(*goRecord->Find("Page/Page0/Score/" + std::to_string(i)), FormatD8(records->GetRecord(i)));
}

void TitleManager::SetRecordText()
{
    // Row i pairs record i with sentence RECORD_TOTAL_PLAY + i, so the ten sentences must follow
    // each other in the order of the records.
    for (int i = 0; i < RECORD_ROWS; ++i)
        SetLabel(*goRecord->Find("Page/Page0/Explanation/" + std::to_string(i)),
            Language::sentence->at(Language::RECORD_TOTAL_PLAY + i));
}

// Widened before the sign is taken off, so the smallest 32-bit number keeps
// all its digits instead of overflowing.
std::string TitleManager::FormatD8(int value)
{
    const int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    // The size test also keeps the unsigned subtraction from wrapping. For -42 the digits are
    // "42", six zeros go in front and the sign is added last, giving "-00000042"; 123456789
    // already has nine digits and stays as it is.
    if (digits.size() < D8_DIGITS)
        digits.insert(0, D8_DIGITS - digits.size(), '0');
    return wide < 0 ? "-" + digits : digits;
}

void TitleManager::VisitFields(engine::FieldVisitor& v)
{
    v.Enum("state", state, STATE_NAMES);
    v.Field("goScene", goScene);
    v.Field("goMenu", goMenu);
    v.Field("goRecord", goRecord);
    v.Field("goHelp", goHelp);
    v.Field("goSetting", goSetting);
    v.Field("goHelpPage3_b", goHelpPage3_b);
    // The catalogue is a plain object; the runner still wants to see its page.
    if (v.Writing())
        return;
    // These are local copies, so a visitor that writes could not change the catalogue through
    // them; that is why a writing visit has already returned.
    int nowPageIndex = catalog.NowPageIndex();
    float positionX = catalog.PositionX();
    bool isMove = catalog.IsMove();
    v.Field("nowPageIndex", nowPageIndex);
    v.Field("positionX", positionX);
    v.Field("isMove", isMove);
}
