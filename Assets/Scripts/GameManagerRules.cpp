#include "Data.h"
#include "GameManager.h"
#include "MainManager.h"
#include "SoundManager.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"

#include <algorithm>

namespace {

constexpr std::string_view ME_SIDE = "Me";
constexpr std::string_view STOCK = "Hand";
constexpr std::string_view ROW = "Open";

} // namespace

bool GameManager::IsFit(int rank, int topRank)
{
    return rank == topRank + 1 || rank == topRank - 1 || (topRank == Data::TRUMP_ACE && rank == Data::TRUMP_KING)
        || (topRank == Data::TRUMP_KING && rank == Data::TRUMP_ACE);
}

// The opponent asks about the top card of the scene pile.
bool GameManager::IsDrop(int dir, const engine::Node& card) const
{
    if (!IsBothPilesLaid() || (dir != DIRECTION_LEFT && dir != DIRECTION_RIGHT))
        return false;
    const engine::Node& pile = DropPile(dir);
    return IsFit(Rank(card.Name()), Rank(pile.Child(pile.ChildCount() - 1)->Name()));
}

// The human's held card is asked about against the pile record, which always
// matches the scene pile during play.
bool GameManager::IsDrop(int dir) const
{
    if (!IsBothPilesLaid() || (dir != DIRECTION_LEFT && dir != DIRECTION_RIGHT) || !dragObject)
        return false;
    const std::vector<std::string>& record = dir == DIRECTION_LEFT ? drop0Trumps : drop1Trumps;
    if (record.empty())
        return false;
    return IsFit(Rank(dragObject->Name()), Rank(record.back()));
}

bool GameManager::IsDropPossible(int type) const
{
    const engine::Node& row = Open(type);
    for (size_t i = 0; i < row.ChildCount(); ++i)
        if (IsDrop(DIRECTION_LEFT, *row.Child(i)) || IsDrop(DIRECTION_RIGHT, *row.Child(i)))
            return true;
    return false;
}

// A row of five after a take-back is not full: it can still draw.
bool GameManager::IsMaxOpen(int type) const { return Open(type).ChildCount() == FULL_ROW || !IsHaveBafuda(type); }

bool GameManager::IsHaveBafuda(int type) const { return Hand(type).ChildCount() > 0; }

bool GameManager::IsFinish() const
{
    return (goPlayerMeOpen->ChildCount() == 0 && goPlayerMeHand->ChildCount() == 0)
        || (goPlayerEnemyOpen->ChildCount() == 0 && goPlayerEnemyHand->ChildCount() == 0);
}

// Runs before the card moves, because the side is read from its current
// parents. A human card continues the run on that pile, an opponent card
// ends it; restart cards are only recorded.
void GameManager::DragDrop(engine::Node& card, int dir)
{
    const bool isLeft = dir == DIRECTION_LEFT;
    const bool isMine = IsPlayersCard(card);
    (isLeft ? drop0Trumps : drop1Trumps).push_back(card.Name());
    (isLeft ? drop0Player : drop1Player).push_back(isMine ? Data::PLAYER_TYPE_ME : Data::PLAYER_TYPE_ENEMY);
    if (isOneDrop)
        return;
    int& run = isLeft ? putMeLeft : putMeRight;
    int& best = isLeft ? putMeLeftMax : putMeRightMax;
    if (isMine) {
        PlayPlacingSound(run);
        ++run;
        best = std::max(best, run);
    } else {
        best = std::max(best, run);
        run = 0;
    }
}

// Each further card of a run sounds a step higher, up to the last sound.
void GameManager::PlayPlacingSound(int run) const
{
    if (MainManager::Instance()->sound != 1)
        return;
    SoundManager* soundManager = SoundManager::Instance();
    const size_t last = soundManager->seTbl.size() - 1;
    soundManager->PlaySe(soundManager->seTbl[std::min(static_cast<size_t>(run), last)]);
}

// A pulse in the player's hand goes with the sounds: the one sound setting
// switches both.
void GameManager::Vibrate(engine::Pulse pulse) const
{
    if (MainManager::Instance()->sound == 1)
        GetScene().System().Vibrate(pulse);
}

// One frame of a restart: the human's card goes to pile 1 when released over
// a stock card (or, with an empty stock, over a row card of the human's
// choice), and in the same frame the opponent's first card goes to pile 0.
void GameManager::DropOneCard()
{
    engine::Node* card = FirstHitUnderPointer();
    if (!card || !IsPlayersCard(*card) || !GetScene().Input().released)
        return;
    const bool hasStock = IsHaveBafuda(Data::PLAYER_TYPE_ME);
    if (!IsInPile(*card, hasStock ? STOCK : ROW))
        return;
    PutRestartCard(*card, DIRECTION_RIGHT);
    InitPositionHand(Data::PLAYER_TYPE_ME);
    if (hasStock)
        SetOpenColor(true);
    ShowNode(goGameDrop, false);

    PutRestartCard(*EnemyRestartCard(), DIRECTION_LEFT);
    InitPositionHand(Data::PLAYER_TYPE_ENEMY);

    isOneDrop = false;
    localState = 1;
    waitGetTimer = 0.0;
    waitDropTimer = 0.0;
    ShowNode(goGameStart, false);
}

void GameManager::PutRestartCard(engine::Node& card, int dir)
{
    ShowFace(card);
    DragDrop(card, dir);
    MoveOpenToDrop(card, DropPile(dir));
}

engine::Node* GameManager::EnemyRestartCard() const
{
    engine::Node& stock = *goPlayerEnemyHand;
    return stock.ChildCount() > 0 ? stock.Child(0) : goPlayerEnemyOpen->Child(0);
}

engine::Vec3 GameManager::TapScreen() const
{
    return GetScene().MainCamera().ScreenToWorld(GetScene().Input().pointer);
}

engine::Node* GameManager::FirstHitUnderPointer() const
{
    const engine::Vec3 point = TapScreen();
    const std::vector<engine::BoxCollider2D*> hits = GetScene().OverlapPoint({ point.x, point.y });
    return hits.empty() ? nullptr : &hits.front()->GetNode();
}

engine::Node& GameManager::Hand(int type) const
{
    return type == Data::PLAYER_TYPE_ME ? *goPlayerMeHand : *goPlayerEnemyHand;
}

engine::Node& GameManager::Open(int type) const
{
    return type == Data::PLAYER_TYPE_ME ? *goPlayerMeOpen : *goPlayerEnemyOpen;
}

engine::Node& GameManager::DropPile(int dir) const { return dir == DIRECTION_LEFT ? *goTableDrop0 : *goTableDrop1; }

bool GameManager::IsBothPilesLaid() const { return goTableDrop0->ChildCount() > 0 && goTableDrop1->ChildCount() > 0; }

int GameManager::Rank(const std::string& cardName) const
{
    return gameTrump->GetTrumpNumber(cardName) % Data::TRUMP_KIND;
}

bool GameManager::IsPlayersCard(const engine::Node& card)
{
    const engine::Node* pile = card.Parent();
    const engine::Node* side = pile ? pile->Parent() : nullptr;
    return side && side->Name() == ME_SIDE;
}

bool GameManager::IsInPile(const engine::Node& card, std::string_view pileName)
{
    return card.Parent() && card.Parent()->Name() == pileName;
}
