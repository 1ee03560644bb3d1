#include "Data.h"
#include "GameManager.h"
#include "MainManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

constexpr double TAKE_BACK_SECONDS = 0.25;

} // namespace

// The opponent has no look-ahead: it draws while nothing fits, and otherwise
// picks one card and one pile at once and puts it down after its delay.
void GameManager::AI()
{
    if (!IsDropPossible(Data::PLAYER_TYPE_ENEMY)) {
        AIDraw();
        return;
    }
    if (waitDropTimer == 0.0)
        AIChooseCard();
    if (waitDropTimer != 0.0)
        AIPutPendingCard();
}

// A pending choice is left alone while the opponent draws.
void GameManager::AIDraw()
{
    const double now = GetScene().Time();
    if (waitGetTimer > 0.0) {
        if (waitGetTimer + enemuySpeedToGet < now) {
            waitGetTimer = 0.0;
            StartRoutine(MoveHandToOpen(goPlayerEnemyHand, goPlayerEnemyOpen, Data::PLAYER_TYPE_ENEMY));
        }
        return;
    }
    waitGetTimer = now;
    if (enemuySpeedToGet == -1.0)
        enemuySpeedToGet = GetEnemySpeedToGet();
}

// The first card in scan order that fits anywhere; pile 0 when it fits both.
void GameManager::AIChooseCard()
{
    engine::Node& row = *goPlayerEnemyOpen;
    const bool fromLast = GetScene().Rng().Range(0, 2) == 1;
    const size_t count = row.ChildCount();
    for (size_t step = 0; step < count; ++step) {
        engine::Node& card = *row.Child(fromLast ? count - 1 - step : step);
        AIDropObject = &card;
        waitDropTimer = GetScene().Time();
        if (IsDrop(DIRECTION_LEFT, card)) {
            AIDropDir = false;
            return;
        }
        if (IsDrop(DIRECTION_RIGHT, card)) {
            AIDropDir = true;
            return;
        }
    }
}

// The delay is drawn anew in every frame, and never in a frame in which the
// human released a card. If the human covered the pile first, the card no
// longer fits: that is a block, and a new card is chosen next frame.
void GameManager::AIPutPendingCard()
{
    const double now = GetScene().Time();
    const double delay = AIDropTime();
    if (!(waitDropTimer + delay < now) || isDrop)
        return;
    waitDropTimer = 0.0;
    const int dir = AIDropDir ? DIRECTION_RIGHT : DIRECTION_LEFT;
    if (IsDrop(dir, *AIDropObject)) {
        DragDrop(*AIDropObject, dir);
        MoveOpenToDrop(*AIDropObject, DropPile(dir));
        (dir == DIRECTION_RIGHT ? enemyDropRightTime : enemyDropLeftTime) = now;
        AIDropObject.Reset();
        TakeBack(DIRECTION_LEFT);
        TakeBack(DIRECTION_RIGHT);
    } else {
        InitPositionHand(Data::PLAYER_TYPE_ENEMY);
        AIDropObject.Reset();
        ++deterCounter;
    }
}

// A restart card may lie on a card of its own rank; it goes back to its
// owner's row as long as nobody has covered it. Its slide back wins over the
// layout made at once, so the side is laid out again when it has arrived;
// otherwise the card would stay at the row's centre, hidden under the others.
void GameManager::TakeBack(int dir)
{
    std::vector<std::string>& names = dir == DIRECTION_LEFT ? drop0Trumps : drop1Trumps;
    std::vector<int>& sides = dir == DIRECTION_LEFT ? drop0Player : drop1Player;
    if (names.size() < 2 || Rank(names[names.size() - 1]) != Rank(names[names.size() - 2]))
        return;
    engine::Node& pile = DropPile(dir);
    engine::Node& card = *pile.Child(pile.ChildCount() - 1);
    const int owner = sides.back() == Data::PLAYER_TYPE_ME ? Data::PLAYER_TYPE_ME : Data::PLAYER_TYPE_ENEMY;
    GetScene().MoveLocal(card, { 0.0f, RowY(owner), 0.0f }, TAKE_BACK_SECONDS);
    card.SetParent(&Open(owner));
    InitPositionHand(owner);
    StartRoutine(LayOutAfterTakeBack(owner));
    names.pop_back();
    sides.pop_back();
}

engine::Routine GameManager::LayOutAfterTakeBack(int type)
{
    co_await engine::WaitSeconds { TAKE_BACK_SECONDS };
    InitPositionHand(type);
}

double GameManager::AIDropTime() { return Data::ENEMY_DROP_BAFUDA_TIME + GetScene().Rng().Range(-0.1f, 0.25f); }

// Computed once per match, from the row size at the first draw wait.
double GameManager::GetEnemySpeedToGet()
{
    const size_t count = goPlayerEnemyOpen->ChildCount();
    if (count == 0)
        return Data::ENEMY_GET_BAFUDA_TIME;
    if (count >= FULL_ROW)
        return 0.0;
    engine::Random& random = GetScene().Rng();
    switch (MainManager::Instance()->gameSpeed) {
    case Data::SETTING_GAME_SPEED_SLOW:
        return Data::ENEMY_GET_BAFUDA_TIME + random.Range(0.65f, 1.0f);
    case Data::SETTING_GAME_SPEED_NORMAL:
        return Data::ENEMY_GET_BAFUDA_TIME + random.Range(0.35f, 0.65f);
    case Data::SETTING_GAME_SPEED_FAST:
        return Data::ENEMY_GET_BAFUDA_TIME + random.Range(0.05f, 0.15f);
    default:
        return Data::ENEMY_GET_BAFUDA_TIME;
    }
}
