#include "Data.h"
#include "GameManager.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <array>

namespace {

constexpr float ROW_DEPTH_STEP = -0.05f;
constexpr engine::Color BRIGHT { 1.0f, 1.0f, 1.0f, 1.0f };
constexpr engine::Color GREYED { 0.15f, 0.15f, 0.15f, 1.0f };

// x of each card of a row of 1 to 4 cards, 150 apart around the centre. A
// longer row (a take-back makes one) is spread over the same width, each
// card a little nearer than the one before, so every card still shows a
// strip that can be pressed: stacked on one spot, only the nearest could be
// picked up, and a fitting card hidden beneath it would hang the match.
float RowX(size_t count, size_t index)
{
    static constexpr std::array<std::array<float, 4>, 4> ROW_X { {
        { 0.0f },
        { -75.0f, 75.0f },
        { -150.0f, 0.0f, 150.0f },
        { -225.0f, -75.0f, 75.0f, 225.0f },
    } };
    if (count == 0)
        return 0.0f;
    if (count <= ROW_X.size())
        return ROW_X[count - 1][index];
    constexpr float HALF_SPAN = 225.0f;
    return -HALF_SPAN + 2.0f * HALF_SPAN * static_cast<float>(index) / static_cast<float>(count - 1);
}

} // namespace

void GameManager::DestoryTable()
{
    DestroyPile(*goTableDrop0);
    DestroyPile(*goTableDrop1);
}

void GameManager::DestoryPlayer()
{
    DestroyPile(*goPlayerMeOpen);
    DestroyPile(*goPlayerMeHand);
    DestroyPile(*goPlayerEnemyOpen);
    DestroyPile(*goPlayerEnemyHand);
}

// Destroying takes effect only at the end of the frame; detaching empties
// the pile at once, so the deal in the same step sees only the new cards.
void GameManager::DestroyPile(engine::Node& pile)
{
    const size_t count = pile.ChildCount();
    for (size_t i = 0; i < count; ++i)
        pile.Child(i)->Destroy();
    pile.DetachChildren();
}

// The human always holds the spades and clubs, the opponent the hearts and
// diamonds; the shuffle only decides the order of each stock.
void GameManager::InitSharing()
{
    for (int no = 0; no < Data::TRUMP_MAX; ++no) {
        const bool isEnemyCard = gameTrump->GetTrumpForGame(no) >= Data::TRUMP_HALF;
        gameTrump->SetParent(no, isEnemyCard ? "Scene/Game/Player/Enemy/Hand" : "Scene/Game/Player/Me/Hand");
    }
}

void GameManager::InitHand()
{
    for (int m = Data::TRUMP_HALF; m > Data::TRUMP_HALF - static_cast<int>(FULL_ROW); --m) {
        engine::Random& random = GetScene().Rng();
        goPlayerMeHand->Child(static_cast<size_t>(random.Range(0, m)))->SetParent(goPlayerMeOpen.Get());
        goPlayerEnemyHand->Child(static_cast<size_t>(random.Range(0, m)))->SetParent(goPlayerEnemyOpen.Get());
    }
}

// Positions are set directly: a card the human was holding jumps back (a
// stall lets go of it first), while a movement still running on a card keeps
// the last word until it ends. The card the human holds stays with the
// pointer; its new place is where it returns to when it misses.
void GameManager::InitPositionHand(int type)
{
    const bool isMe = (type & 0x0F) == Data::PLAYER_TYPE_ME;
    const bool isEnemy = (type & 0xF0) == Data::PLAYER_TYPE_ENEMY;
    if (isMe)
        LayOutStock(*goPlayerMeHand);
    if (isEnemy)
        LayOutStock(*goPlayerEnemyHand);
    if (isMe) {
        LayOutRow(*goPlayerMeOpen, ME_ROW_Y);
        ++meLayoutCount;
    }
    if (isEnemy)
        LayOutRow(*goPlayerEnemyOpen, ENEMY_ROW_Y);
}

void GameManager::LayOutStock(engine::Node& stock)
{
    for (size_t i = 0; i < stock.ChildCount(); ++i)
        stock.Child(i)->SetLocalPosition({ 0.0f, 0.0f, 0.0f });
}

void GameManager::LayOutRow(engine::Node& row, float y)
{
    for (size_t i = 0; i < row.ChildCount(); ++i) {
        engine::Node& card = *row.Child(i);
        if (&card == dragObject.Get())
            dragObjectPos = RowPlace(row, i, y);
        else
            card.SetLocalPosition(RowPlace(row, i, y));
    }
}

float GameManager::RowY(int type) { return type == Data::PLAYER_TYPE_ME ? ME_ROW_Y : ENEMY_ROW_Y; }

engine::Vec3 GameManager::RowPlace(const engine::Node& row, size_t index, float y)
{
    return { RowX(row.ChildCount(), index), y, static_cast<float>(index) * ROW_DEPTH_STEP };
}

void GameManager::SetHandSprite()
{
    for (engine::Node* row : { goPlayerMeOpen.Get(), goPlayerEnemyOpen.Get() })
        for (size_t i = 0; i < row->ChildCount(); ++i)
            ShowFace(*row->Child(i));
}

void GameManager::ShowFace(engine::Node& card)
{
    gameTrump->ChangeSprite(card, gameTrump->GetTrumpNumber(card.Name()));
}

// Only the cards in the human's row now are touched; a card drawn later
// keeps its own colour.
void GameManager::SetOpenColor(bool flg)
{
    for (size_t i = 0; i < goPlayerMeOpen->ChildCount(); ++i)
        goPlayerMeOpen->Child(i)->GetComponent<engine::Image>()->SetColor(flg ? BRIGHT : GREYED);
}
