#pragma once

#include "MatchResult.h"
#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec3.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
enum class Pulse;
} // namespace engine

// The match controller: sits on the root of "Prefabs/GameManager" and runs
// one match screen after another, from the deal to the result panel, until
// the title button destroys its node. The whole match lives in the scene
// tree below it: a pile is nothing but the ordered children of its node, and
// a card's side and place are read from its parents' names ("Me"/"Enemy",
// "Hand"/"Open"), so every rule looks at the tree and nothing else.
//
// The state machine advances once per frame; in main play the order inside a
// frame is fixed (the human's handlers, the opponent, the stall test, the
// finish test, then the release flag is cleared), which is why the opponent
// sees the human's release of the same frame.
//
// The back key leads out of the match a step at a time. A match in play (the
// opening restart included) asks first whether to leave it, as a loss, and
// stands still while it asks: no game time passes, and the table takes no
// input. The finish panel and the thanks card take the back key as a tap,
// and the result panel as its title button.
//
// The operations are public so that tests can lay out a table by moving card
// nodes between piles and ask the rules about it; `state` is written only by
// the controller itself and its buttons.
class GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    enum class State {
        init = 0,
        choosing = 1,
        put = 2,
        start = 3,
        main = 4,
        pause = 5,
        prepare_finish = 6,
        finish = 7,
        thanks = 8,
        end = 9,
        reset = 10,
    };

    // The deck: gives every card of a match its identity, builds the 52
    // card nodes of each match, shuffles their deal order and turns faces up
    // or down. A card on the table is only a node named by its card name, so
    // the name table here is the one definition of the cards. Node numbers
    // are positions in the node list, never card indexes.
    class TrumpClass {
    public:
        explicit TrumpClass(engine::Node& p);

        void Init(const std::string& parent);
        void CreateTrump();
        void SetParent(const std::string& parent);
        void SetParent(int no, const std::string& parent);
        void Shuffle(int times);
        void Rename();
        int GetTrumpForGame(int no) const;
        int GetTrumpNumber(const std::string& trumpName) const;
        engine::Node& ChangeSprite(engine::Node& obj, int no);
        void SetSprite(int no, int type);
        void SetSprite(int no);
        void SetSprite();
        void SetSpriteForFaceDown();
        void SetSpriteForFaceDown(int no);
        void InitTrumpForGameStart();
        void InitTrumpForGameStart(int no);
        void OpenTrump(int no);
        void ChangeColorTrump();
        void ChangeColorTrump(int no, float r, float g, float b);
        void SetPosition(int no, float x, float y);
        const std::vector<engine::NodeHandle>& GetTrumpMaterial() const;
        const std::string& GetTrumpFileName(int no) const;
        engine::Node* GetTrump(int no) const;

        std::string trumpFaceDownName;

    private:
        void ShowPicture(engine::Node& card, const std::string& name, bool nativeSize);
        void SetColor(engine::Node& card, float r, float g, float b, float a);
        engine::Node* Material(int no) const;

        engine::NodeHandle p;
        std::array<std::string, 52> trumpFileName;
        std::vector<engine::NodeHandle> trumpMaterial;
        std::vector<int> trumpForGame;
    };

    GameManager();
    ~GameManager() override;

    State GetState() const { return state; }
    // The question whether to leave the match is on screen.
    bool IsLeaveConfirmOpen() const;

    void OnCreate() override;
    void OnFrame() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // --- the state machine ---------------------------------------------------
    void Init();
    void RunStart();
    void RunMain();
    void RunFinish();
    void RunThanksCard();
    void RunGameEnd();

    // --- dealing and table layout -------------------------------------------
    void DestoryTable();
    void DestoryPlayer();
    void InitSharing();
    void InitHand();
    void InitPositionHand(int type);
    void SetHandSprite();
    void SetOpenColor(bool flg);

    // --- play rules, stall and finish ---------------------------------------
    // Neighbouring ranks fit, King and Ace included; equal ranks never do.
    static bool IsFit(int rank, int topRank);
    bool IsDrop(int dir, const engine::Node& card) const;
    bool IsDrop(int dir) const;
    bool IsDropPossible(int type) const;
    bool IsMaxOpen(int type) const;
    bool IsHaveBafuda(int type) const;
    bool IsFinish() const;
    void DragDrop(engine::Node& card, int dir);
    void DropOneCard();
    engine::Vec3 TapScreen() const;

    // --- player input --------------------------------------------------------
    void ChooseOpenCard();
    void DragTrump();
    void DragMove();
    int CheckDirection() const;
    void MoveBack();
    void SetNoActionTimer();
    bool IsNoAction() const;
    void DrawNoActionGuid();
    void DebugGame(int type);

    // --- opponent ------------------------------------------------------------
    void AI();
    double AIDropTime();
    double GetEnemySpeedToGet();

    // --- card movement -------------------------------------------------------
    void MoveOpenToDrop(engine::Node& card, engine::Node& pile);
    engine::Routine MoveHandToOpen(engine::NodeHandle hand, engine::NodeHandle open, int type);

    // --- result and records --------------------------------------------------
    void DrawVictoryOrDefeat();
    void ProcRecord(int index, int value);
    int GetMaximumDifferenceWin() const;
    void OnRetry();
    void OnTitle();
    MatchResult::Outcome DecideOutcome() const;

    // --- leaving a match -----------------------------------------------------
    void OnBackKey();
    void OpenLeaveConfirm();
    void CloseLeaveConfirm();
    void OnLeaveMatch();

    // --- fields ----------------------------------------------------------------
    // Times are seconds of game time kept as doubles; 0 means "not running".
    std::unique_ptr<TrumpClass> gameTrump;
    int localState = 0;
    double waitTimer = 0.0;
    int deliveryNumber = 0;
    std::vector<std::string> drop0Trumps;
    std::vector<std::string> drop1Trumps;
    std::vector<int> drop0Player;
    std::vector<int> drop1Player;
    engine::NodeHandle dragObject;
    engine::Vec3 dragObjectPos;
    int dragMode = 0;
    bool isDrop = false;
    bool isGameStart = false;
    double waitGetTimer = 0.0;
    double waitDropTimer = 0.0;
    engine::NodeHandle AIDropObject;
    bool AIDropDir = false;
    double noActionTimer = 0.0;
    bool isOneDrop = false;

    engine::NodeHandle goTable;
    engine::NodeHandle goTableDrop0;
    engine::NodeHandle goTableDrop1;
    engine::NodeHandle goTableDrop0DragRange;
    engine::NodeHandle goTableDrop1DragRange;
    engine::NodeHandle goPlayerMeHand;
    engine::NodeHandle goPlayerMeOpen;
    engine::NodeHandle goPlayerEnemyHand;
    engine::NodeHandle goPlayerEnemyOpen;
    engine::NodeHandle goGameFinish;
    engine::NodeHandle goGameDrop;
    engine::NodeHandle goGameDropMessage;
    engine::NodeHandle goGameDropArrow;
    engine::NodeHandle goGameStart;
    engine::NodeHandle goGameStartMessage;
    engine::NodeHandle goGameStartArrow;
    engine::NodeHandle goGameEnd;
    engine::NodeHandle goGameEndWin;
    engine::NodeHandle goGameEndLose;
    engine::NodeHandle goGameEndDraw;
    engine::NodeHandle goGameEndRotateLeft;
    engine::NodeHandle goGameEndRotateRight;
    engine::NodeHandle goGameEndButtonOneMore;
    engine::NodeHandle goGameEndButtonTitle;
    engine::NodeHandle goGameInformationArrow;
    engine::NodeHandle goThanksCard;
    engine::NodeHandle goThanksCardWindowTitle;
    engine::NodeHandle goThanksCardWindowMessage;
    engine::NodeHandle goDebug;
    engine::NodeHandle goScene;
    engine::NodeHandle goLeaveConfirm;
    engine::NodeHandle goLeaveConfirmMessage;
    engine::NodeHandle goLeaveConfirmButtonCancel;
    engine::NodeHandle goLeaveConfirmButtonYes;

    double enemuySpeedToGet = 0.0;
    int deterCounter = 0;
    int deteredCounter = 0;
    double enemyDropLeftTime = 0.0;
    double enemyDropRightTime = 0.0;
    int putMeLeft = 0;
    int putMeLeftMax = 0;
    int putMeRight = 0;
    int putMeRightMax = 0;

private:
    static constexpr int DIRECTION_LEFT = 0;
    static constexpr int DIRECTION_RIGHT = 1;
    // Where each side's row lies on the table, below and above the piles: a
    // card drawn or handed back slides to its row's height before the layout.
    static constexpr float ME_ROW_Y = -800.0f;
    static constexpr float ENEMY_ROW_Y = 800.0f;
    // The deal fills each row to four cards, and drawing never takes a row
    // further (a take-back may).
    static constexpr size_t FULL_ROW = 4;

    // How often the human's side has been laid out; a misfit sliding back
    // compares it to know whether a layout happened under its slide.
    int meLayoutCount = 0;

    // A press of the back key ended in this frame (the key is read as held).
    bool isBackPressed = false;
    bool wasBackHeld = false;

    // The per-frame step of the current state.
    void RunState();
    // Creation step helpers.
    void BindNodes();
    void PrepareNodes();
    void BindLeaveConfirm();
    // The debug finish; only main play has an end-of-play step to go to.
    void OnDebugButton();
    // Play has ended: from here on a match left unrecorded counts as the
    // table decides it.
    void MarkPlayEnded();
    // The opening restart and main play up to its end.
    bool IsInPlay() const;
    bool IsTapped() const;
    bool IsReachable(const engine::NodeHandle& button) const;
    MatchResult::Counts PlayCounts(MatchResult::Outcome outcome) const;

    // The table, by side code (1 the human, anything else the opponent) and
    // by pile number (0 Drop0, anything else Drop1).
    engine::Node& Hand(int type) const;
    engine::Node& Open(int type) const;
    engine::Node& DropPile(int dir) const;
    bool IsBothPilesLaid() const;
    int Rank(const std::string& cardName) const;
    // The node of the first collider under the pointer, or nullptr.
    engine::Node* FirstHitUnderPointer() const;
    // A card's side and place, read from its parents' names; a node too
    // close to the root to have them answers false.
    static bool IsPlayersCard(const engine::Node& card);
    static bool IsInPile(const engine::Node& card, std::string_view pileName);

    // The human's press and release of a row card, and letting go of it.
    void PressCard(engine::Node& target);
    void CatchOnItsWay(engine::Node& card);
    void ReleaseCard();
    void EndDrag();
    engine::Routine LayOutAfterMoveBack(int layoutsAtRelease);
    // The restart card of each side.
    void PutRestartCard(engine::Node& card, int dir);
    engine::Node* EnemyRestartCard() const;
    // The opponent's draw, choice and placing, and the take-back after its
    // cards, with the layout once a taken-back card has arrived.
    void AIDraw();
    void AIChooseCard();
    void AIPutPendingCard();
    void TakeBack(int dir);
    engine::Routine LayOutAfterTakeBack(int type);
    // Every card of a row at its place (the held card keeps it as its
    // place to return to), every card of a stock on its node.
    void LayOutRow(engine::Node& row, float y);
    // The height of a side's row (1 the human, anything else the opponent).
    static float RowY(int type);
    static engine::Vec3 RowPlace(const engine::Node& row, size_t index, float y);
    static void LayOutStock(engine::Node& stock);
    // Shows a card's own face, at the size its back gave it.
    void ShowFace(engine::Node& card);
    static void ShowNode(const engine::NodeHandle& node, bool show);
    static void SetText(const engine::NodeHandle& node, int sentenceId);
    // A button of the template with its handler and its child "Text"'s caption.
    static void BindButton(const engine::NodeHandle& button, int sentenceId, std::function<void()> onClick);
    static void SetLoop(const engine::NodeHandle& node);
    void StartStall();
    bool IsStalled() const;
    bool IsWaitOver(double seconds) const;
    bool IsPanelWaiting(const engine::NodeHandle& panel);
    void PlayPlacingSound(int run) const;
    void Vibrate(engine::Pulse pulse) const;
    void DestroyPile(engine::Node& pile);

    State state = State::init;
};
