#include "Data.h"
#include "GameManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"

namespace {

constexpr std::string_view STOCK = "Hand";
constexpr std::string_view ROW = "Open";
constexpr double BLOCKED_WINDOW = 0.15;
constexpr double MOVE_BACK_SECONDS = 0.25;
constexpr double NO_ACTION_SECONDS = 5.0;

// Strictly inside a drop range given by its local centre and its size.
bool IsInside(const engine::Node& range, float px, float py)
{
    const engine::Vec3 centre = range.LocalPosition();
    const engine::Vec2 half = range.Size() * 0.5f;
    return centre.x - half.x < px && px < centre.x + half.x && centre.y - half.y < py && py < centre.y + half.y;
}

} // namespace

// A release over any card of the human's stock draws one card; which one
// lies under the pointer does not matter.
void GameManager::ChooseOpenCard()
{
    engine::Node* card = FirstHitUnderPointer();
    if (card && IsPlayersCard(*card) && IsInPile(*card, STOCK) && GetScene().Input().released)
        StartRoutine(MoveHandToOpen(goPlayerMeHand, goPlayerMeOpen, Data::PLAYER_TYPE_ME));
}

// Press and release of a row card. A release over no collider at all is not
// seen: the card stays held until a later release over some card.
void GameManager::DragTrump()
{
    engine::Node* hit = FirstHitUnderPointer();
    if (!hit)
        return;
    engine::Node& target = dragObject ? *dragObject : *hit;
    if (IsPlayersCard(target) && IsInPile(target, ROW)) {
        if (dragMode == 0)
            PressCard(target);
        else if (dragMode == 1)
            ReleaseCard();
    }
    if (dragMode == 2) {
        EndDrag();
        noActionTimer = 0.0;
        isDrop = true;
    }
}

void GameManager::PressCard(engine::Node& target)
{
    if (!GetScene().Input().wentDown)
        return;
    dragMode = 1;
    dragObject = &target;
    dragObjectPos = target.LocalPosition();
    noActionTimer = 0.0;
    ShowNode(goGameDropArrow, false);
    target.SetDrawOnTop(true);
    if (GetScene().Tweens().IsMoving(target))
        CatchOnItsWay(target);
}

// A card caught while it slides (out of the stock, handed back, on its way
// back from a miss) stops there and follows the pointer from this frame on.
// Where it was caught is no place to return to: it could lie over the stock
// or a pile, and a card left there takes the taps meant for them. Its place
// is the row's layout, so the row is laid out now, around the held card,
// which keeps that place as the one it returns to.
void GameManager::CatchOnItsWay(engine::Node& card)
{
    GetScene().Tweens().Cancel(card);
    InitPositionHand(Data::PLAYER_TYPE_ME);
}

// The pointer, not the card, picks the pile. A misfit counts as blocked
// when the opponent covered that same pile just before. The hand feels a
// short tap as a card lands and a longer knock at a block.
void GameManager::ReleaseCard()
{
    if (!GetScene().Input().released)
        return;
    dragMode = 2;
    const int dir = CheckDirection();
    if (dir == -1) {
        MoveBack();
    } else if (IsDrop(dir)) {
        DragDrop(*dragObject, dir);
        MoveOpenToDrop(*dragObject, DropPile(dir));
        Vibrate(engine::Pulse::Short);
    } else {
        const double coveredAt = dir == DIRECTION_LEFT ? enemyDropLeftTime : enemyDropRightTime;
        if (GetScene().Time() < coveredAt + BLOCKED_WINDOW) {
            ++deteredCounter;
            Vibrate(engine::Pulse::Long);
        }
        MoveBack();
    }
}

// Lets go of the held card, if any; it is drawn among the others again.
void GameManager::EndDrag()
{
    if (dragObject)
        dragObject->SetDrawOnTop(false);
    dragObject.Reset();
    dragMode = 0;
}

// The world point is used as the card's local position unchanged: the row
// sits at the origin, so both coincide.
void GameManager::DragMove()
{
    if (dragMode != 1)
        return;
    const engine::Vec3 point = TapScreen();
    dragObject->SetLocalPosition({ point.x, point.y, dragObject->LocalPosition().z });
}

// Pile 0 is tested first, so where the two ranges overlap the card goes to
// pile 0.
int GameManager::CheckDirection() const
{
    if (dragMode != 2)
        return -1;
    const engine::Vec3 point = TapScreen();
    if (IsInside(*goTableDrop0DragRange, point.x, point.y))
        return DIRECTION_LEFT;
    if (IsInside(*goTableDrop1DragRange, point.x, point.y))
        return DIRECTION_RIGHT;
    return -1;
}

// The slide back wins over any layout of the row made while it runs, so a
// row laid out meanwhile (a card handed back, a draw ending) would keep the
// misfit at a place that no longer is its own, where it can hide a
// neighbour completely: a fitting card nobody can press hangs the match.
// Such a row is laid out again once the card has arrived, whether or not a
// card is held by then (a layout leaves the held card to the pointer);
// without a layout meanwhile the row keeps its places, gaps and all.
void GameManager::MoveBack()
{
    GetScene().MoveLocal(*dragObject, dragObjectPos, MOVE_BACK_SECONDS);
    StartRoutine(LayOutAfterMoveBack(meLayoutCount));
}

engine::Routine GameManager::LayOutAfterMoveBack(int layoutsAtRelease)
{
    co_await engine::WaitSeconds { MOVE_BACK_SECONDS };
    if (meLayoutCount != layoutsAtRelease)
        InitPositionHand(Data::PLAYER_TYPE_ME);
}

void GameManager::SetNoActionTimer()
{
    if (noActionTimer == 0.0 && dragMode == 0)
        noActionTimer = GetScene().Time();
}

bool GameManager::IsNoAction() const { return noActionTimer + NO_ACTION_SECONDS < GetScene().Time(); }

// The guide arrow points at the stock, so it is never shown when the restart
// card has to come from the row.
void GameManager::DrawNoActionGuid()
{
    if (IsNoAction() && IsHaveBafuda(Data::PLAYER_TYPE_ME))
        ShowNode(goGameDropArrow, true);
}

void GameManager::DebugGame(int type)
{
    if (type != 1)
        return;
    waitTimer = GetScene().Time();
    localState = 4;
}
