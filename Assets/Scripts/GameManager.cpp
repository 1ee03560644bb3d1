#include "GameManager.h"

#include "Data.h"
#include "Language.h"
#include "MainManager.h"
#include "SoundManager.h"
#include "engine/core/Animation.h"
#include "engine/core/Button.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"
#include "engine/core/Text.h"

namespace {

// The names stand in the order of the State values: main is 4 and has the fifth entry. A new state
// needs its name at the matching position.
constexpr std::string_view STATE_NAMES[]
    = { "init", "choosing", "put", "start", "main", "pause", "prepare_finish", "finish", "thanks", "end", "reset" };

// The four waits are in seconds of game time, counted from `waitTimer` by IsWaitOver.
constexpr double STALL_NOTICE_WAIT = 0.5;
constexpr double END_OF_PLAY_WAIT = 0.5;
constexpr double PANEL_QUIET_WAIT = 1.0;
constexpr double FINISH_PANEL_WAIT = 4.0;
constexpr int SHUFFLE_PASSES = 1000;

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::OnCreate()
{
    gameTrump = std::make_unique<TrumpClass>(GetNode());
    drop0Trumps.clear();
    drop1Trumps.clear();
    drop0Player.clear();
    drop1Player.clear();
    // Binding comes first, because PrepareNodes goes through the handles set here.
    BindNodes();
    PrepareNodes();
    // No cards have been dealt yet, so the first Init must skip clearing the table.
    isGameStart = false;
    state = State::init;
}

void GameManager::BindNodes()
{
    engine::Node& root = GetNode();
    goTable = root.Require("Scene/Game/Table");
    goTableDrop0 = root.Require("Scene/Game/Table/Drop0");
    goTableDrop1 = root.Require("Scene/Game/Table/Drop1");
    goTableDrop0DragRange = root.Require("Scene/Game/Table/Frame/Me/DropRange");
    goTableDrop1DragRange = root.Require("Scene/Game/Table/Frame/Enemy/DropRange");
    goPlayerMeHand = root.Require("Scene/Game/Player/Me/Hand");
    goPlayerMeOpen = root.Require("Scene/Game/Player/Me/Open");
    goPlayerEnemyHand = root.Require("Scene/Game/Player/Enemy/Hand");
    goPlayerEnemyOpen = root.Require("Scene/Game/Player/Enemy/Open");
    goGameFinish = root.Require("Scene/UI/GameFinish");
    goGameDrop = root.Require("Scene/UI/GameDrop");
    goGameDropMessage = root.Require("Scene/UI/GameDrop/Message");
    goGameDropArrow = goGameDrop->Require("Arrow");
    goGameStart = root.Require("Scene/UI/GameStart");
    goGameStartMessage = goGameStart->Require("Message");
    goGameStartArrow = goGameStart->Require("Arrow");
    goGameEnd = root.Require("Scene/UI/GameEnd");
    goGameEndWin = goGameEnd->Require("Win");
    goGameEndLose = goGameEnd->Require("Lose");
    goGameEndDraw = goGameEnd->Require("Draw");
    goGameEndRotateLeft = goGameEnd->Require("RotateLeft");
    goGameEndRotateRight = goGameEnd->Require("RotateRight");
    goGameEndButtonOneMore = goGameEnd->Require("ButtonOneMore");
    goGameEndButtonTitle = goGameEnd->Require("ButtonTitle");
    goGameInformationArrow = root.Require("Scene/Information/Arrow");
    goThanksCard = root.Require("Scene/UI/ThanksCard");
    goThanksCardWindowTitle = goThanksCard->Require("Title");
    goThanksCardWindowMessage = goThanksCard->Require("Message");
    goDebug = root.Require("Scene/UI/Debug");
    goScene = root.Require("Scene");
    goLeaveConfirm = root.Require("Scene/UI/LeaveConfirm");
    goLeaveConfirmMessage = goLeaveConfirm->Require("Message");
    goLeaveConfirmButtonCancel = goLeaveConfirm->Require("ButtonCancel");
    goLeaveConfirmButtonYes = goLeaveConfirm->Require("ButtonYes");
}

void GameManager::PrepareNodes()
{
    SetText(goGameStartMessage, Language::INGAME_GAME_START);
    BindButton(goGameEndButtonOneMore, Language::INGAME_GAME_RESULT_RETRY, [this] { OnRetry(); });
    BindButton(goGameEndButtonTitle, Language::INGAME_GAME_RESULT_TITLE, [this] { OnTitle(); });
    ShowNode(goGameInformationArrow, false);
    SetLoop(goGameInformationArrow);
    SetLoop(goGameStartArrow);
    SetLoop(goGameDropArrow);
    ShowNode(goGameDropArrow, false);
    SetLoop(goGameEndRotateLeft);
    SetLoop(goGameEndRotateRight);
    SetText(goThanksCardWindowTitle, Language::INGAME_THANKYOU);
    SetText(goThanksCardWindowMessage, Language::INGAME_THANKYOU_MESSAGE);
    goDebug->Require("Button").Require<engine::Button>().AddClickHandler([this] { OnDebugButton(); });
    BindLeaveConfirm();
}

// The back key acts when it is let go, as a phone's back button does, so a
// key still held never reaches the screen that comes next. It is looked at
// after the state's step: a match stopped by the question stepped in the
// frame before it and steps again in the first frame after it, one frame's
// time later.
void GameManager::OnFrame()
{
    const bool backHeld = GetScene().Input().backHeld;
    isBackPressed = wasBackHeld && !backHeld;
    wasBackHeld = backHeld;
    if (!IsLeaveConfirmOpen())
        RunState();
    if (isBackPressed)
        OnBackKey();
}

void GameManager::RunState()
{
    switch (state) {
    case State::init:
        Init();
        break;
    case State::start:
        RunStart();
        break;
    case State::main:
        RunMain();
        break;
    case State::finish:
        RunFinish();
        break;
    case State::thanks:
        RunThanksCard();
        break;
    case State::end:
        RunGameEnd();
        break;
    default:
        break;
    }
}

// The match set-up. The previous match's cards go first, so the deal that
// follows in the same step finds every pile empty.
void GameManager::Init()
{
    if (localState != 0)
        return;
    if (isGameStart) {
        DestoryTable();
        DestoryPlayer();
    }
    gameTrump->Init("Scene/Game/Table");
    gameTrump->Shuffle(SHUFFLE_PASSES);
    gameTrump->SetSpriteForFaceDown();

    dragMode = 0;
    isDrop = false;
    dragObject.Reset();
    AIDropObject.Reset();
    waitGetTimer = 0.0;
    waitDropTimer = 0.0;
    dragObjectPos = {};
    enemuySpeedToGet = -1.0;
    AIDropDir = false;
    noActionTimer = 0.0;
    deterCounter = 0;
    deteredCounter = 0;
    putMeLeft = 0;
    putMeLeftMax = 0;
    putMeRight = 0;
    putMeRightMax = 0;
    isOneDrop = true;
    deliveryNumber = 0;
    drop0Trumps.clear();
    drop1Trumps.clear();
    drop0Player.clear();
    drop1Player.clear();

    InitSharing();
    InitHand();
    InitPositionHand(Data::PLAYER_TYPE_ME | Data::PLAYER_TYPE_ENEMY);
    SetHandSprite();

    ShowNode(goGameDrop, false);
    ShowNode(goGameStart, true);
    ShowNode(goGameEndWin, false);
    ShowNode(goGameEndLose, false);
    ShowNode(goGameEndDraw, false);

    localState = 0;
    state = State::start;
    waitTimer = GetScene().Time();
    SetOpenColor(false);
    isGameStart = true;
    ShowNode(goDebug, MainManager::Instance()->isDebug);
    MatchResult::MarkInPlay(GetScene().Store());
    // A player watching the computer play touches nothing for a while: the
    // screen stays on from the deal until the result panel.
    GetScene().System().SetScreenWake(engine::ScreenWake::StaysOn);
}

void GameManager::RunStart()
{
    switch (localState) {
    case 0:
        // This step repeats every frame until `localState` becomes 1; nothing in this function
        // moves it on.
        DropOneCard();
        break;
    case 1:
        // Ends the single-card phase that Init and StartStall open by setting this flag.
        isOneDrop = false;
        state = State::main;
        localState = 0;
        waitTimer = 0.0;
        if (MainManager::Instance()->sound == 1)
            SoundManager::Instance()->PlayBgm(SoundManager::BgmName::BGM_GAME);
        break;
    default:
        break;
    }
}

void GameManager::RunMain()
{
    switch (localState) {
    case 0:
        if (IsFinish()) {
            MarkPlayEnded();
            state = State::finish;
            localState = 0;
        } else {
            localState = 1;
        }
        break;
    case 1:
        ChooseOpenCard();
        DragTrump();
        DragMove();
        AI();
        // The end of play wins over a stall found in the same frame.
        if (IsStalled()) {
            waitTimer = GetScene().Time();
            localState = 2;
        }
        if (IsFinish()) {
            waitTimer = GetScene().Time();
            localState = 4;
            MarkPlayEnded();
        }
        isDrop = false;
        break;
    case 2:
        if (IsWaitOver(STALL_NOTICE_WAIT))
            StartStall();
        break;
    case 3:
        DrawNoActionGuid();
        DropOneCard();
        break;
    case 4:
        if (IsWaitOver(END_OF_PLAY_WAIT)) {
            state = State::finish;
            localState = 0;
            if (MainManager::Instance()->sound == 1)
                SoundManager::Instance()->StopBgm();
        }
        break;
    default:
        break;
    }
}

bool GameManager::IsStalled() const
{
    // All four tests must hold. If either side can place a card, or IsMaxOpen is false for either,
    // play goes on.
    return !IsDropPossible(Data::PLAYER_TYPE_ME) && !IsDropPossible(Data::PLAYER_TYPE_ENEMY)
        && IsMaxOpen(Data::PLAYER_TYPE_ME) && IsMaxOpen(Data::PLAYER_TYPE_ENEMY);
}

// Announces a stall: no card stays held, both sides are laid out again, and
// the human's row is greyed when the restart card must come from the stock.
void GameManager::StartStall()
{
    // Must come before the layout, which would treat a held card differently: it only gets a place
    // to return to.
    EndDrag();
    InitPositionHand(Data::PLAYER_TYPE_ME | Data::PLAYER_TYPE_ENEMY);
    // Read once, since it decides both the greying and which of the two messages is shown.
    const bool hasStock = IsHaveBafuda(Data::PLAYER_TYPE_ME);
    if (hasStock)
        SetOpenColor(false);
    ShowNode(goGameDrop, true);
    SetText(goGameDropMessage, hasStock ? Language::INGAME_NOPUT_BAFUDA : Language::INGAME_NOPUT_TEFUDA);
    localState = 3;
    isOneDrop = true;
    SetNoActionTimer();
}

void GameManager::RunFinish()
{
    if (!IsPanelWaiting(goGameFinish))
        return;
    if (IsWaitOver(FINISH_PANEL_WAIT) || IsTapped()) {
        MainManager* mainManager = MainManager::Instance();
        if (!mainManager->isThanksCard) {
            mainManager->isThanksCard = true;
            mainManager->Save(0);
            state = State::thanks;
        } else {
            state = State::end;
            mainManager->PlayMovieAd();
        }
        localState = 0;
        waitTimer = 0.0;
    }
}

// The card is hidden again when it is tapped away, so that it does not stay
// over the next match after a retry. It has no time-out.
void GameManager::RunThanksCard()
{
    if (!IsPanelWaiting(goThanksCard) || !IsTapped())
        return;
    ShowNode(goThanksCard, false);
    state = State::end;
    MainManager::Instance()->PlayMovieAd();
    localState = 0;
    waitTimer = 0.0;
}

// The first two steps of the finish panel and of the thanks card: show the
// panel, then a quiet second in which taps are not looked at. True once the
// panel waits in step 2.
bool GameManager::IsPanelWaiting(const engine::NodeHandle& panel)
{
    // Works on the caller's `localState` and `waitTimer`, so the caller must enter with
    // `localState` at 0 and leave both alone until this returns true.
    switch (localState) {
    case 0:
        ShowNode(panel, true);
        waitTimer = GetScene().Time();
        localState = 1;
        return false;
    case 1:
        if (IsWaitOver(PANEL_QUIET_WAIT)) {
            // The timer restarts here, so a caller's own wait counts from the end of the quiet
            // second. A finish panel shown at time 10 starts to accept taps just after 11 and
            // moves on by itself just after 15.
            waitTimer = GetScene().Time();
            localState = 2;
        }
        return false;
    default:
        return localState == 2;
    }
}

void GameManager::RunGameEnd()
{
    if (localState != 0)
        return;
    DrawVictoryOrDefeat();
    ShowNode(goGameFinish, false);
    ShowNode(goGameEnd, true);
    GetScene().System().SetScreenWake(engine::ScreenWake::MayDim);
    localState = 1;
}

// The pointer went down, or the back key, which moves the finish panel and
// the thanks card on as a tap does.
bool GameManager::IsTapped() const { return GetScene().Input().wentDown || isBackPressed; }

// Only main play has an end-of-play step; elsewhere the button is ignored,
// since writing that step in another state would stop the match for good.
void GameManager::OnDebugButton()
{
    if (state != State::main)
        return;
    DebugGame(1);
    MarkPlayEnded();
}

void GameManager::MarkPlayEnded() { MatchResult::MarkEnded(GetScene().Store(), DecideOutcome()); }

// A `waitTimer` of 0 is not treated as stopped: the test would pass as soon as game time exceeds
// `seconds`. Each waiting step therefore needs its start time set beforehand.
bool GameManager::IsWaitOver(double seconds) const { return GetScene().Time() > waitTimer + seconds; }

void GameManager::ShowNode(const engine::NodeHandle& node, bool show) { node->SetActive(show); }

void GameManager::SetText(const engine::NodeHandle& node, int sentenceId)
{
    // The Text must sit on the node itself, which is why the button captions pass their "Text"
    // child.
    node->Require<engine::Text>().SetText(Language::sentence->at(sentenceId));
}

void GameManager::BindButton(const engine::NodeHandle& button, int sentenceId, std::function<void()> onClick)
{
    button->Require<engine::Button>().AddClickHandler(std::move(onClick));
    SetText(button->Require("Text"), sentenceId);
}

void GameManager::SetLoop(const engine::NodeHandle& node)
{
    // A node without an Animation is skipped, unlike SetText, which requires its component.
    if (engine::Animation* animation = node->GetComponent<engine::Animation>())
        animation->SetWrapMode(engine::WrapMode::Loop);
}

void GameManager::VisitFields(engine::FieldVisitor& v)
{
    // Lists the values that change during a match, including the cards held by either side. The
    // nodes bound at creation, the deck and `meLayoutCount` are left out, so a new piece of match
    // state has to be added here by hand to be visited.
    v.Enum("state", state, STATE_NAMES);
    v.Field("localState", localState);
    v.Field("waitTimer", waitTimer);
    v.Field("deliveryNumber", deliveryNumber);
    v.Field("drop0Trumps", drop0Trumps);
    v.Field("drop1Trumps", drop1Trumps);
    v.Field("drop0Player", drop0Player);
    v.Field("drop1Player", drop1Player);
    v.Field("dragObject", dragObject);
    v.Field("dragObjectPos", dragObjectPos);
    v.Field("dragMode", dragMode);
    v.Field("isDrop", isDrop);
    v.Field("isGameStart", isGameStart);
    v.Field("waitGetTimer", waitGetTimer);
    v.Field("waitDropTimer", waitDropTimer);
    v.Field("AIDropObject", AIDropObject);
    v.Field("AIDropDir", AIDropDir);
    v.Field("noActionTimer", noActionTimer);
    v.Field("isOneDrop", isOneDrop);
    v.Field("enemuySpeedToGet", enemuySpeedToGet);
    v.Field("deterCounter", deterCounter);
    v.Field("deteredCounter", deteredCounter);
    v.Field("enemyDropLeftTime", enemyDropLeftTime);
    v.Field("enemyDropRightTime", enemyDropRightTime);
    v.Field("putMeLeft", putMeLeft);
    v.Field("putMeLeftMax", putMeLeftMax);
    v.Field("putMeRight", putMeRight);
    v.Field("putMeRightMax", putMeRightMax);
}
