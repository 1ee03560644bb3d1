#include "GameManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

constexpr double DELIVERY_SECONDS = 0.1;
constexpr double DRAW_SECONDS = 0.25;
constexpr float DELIVERY_DEPTH_STEP = -0.02f;

} // namespace

// Each card put on a centre pile lies a little nearer than every card before
// it in the match, whichever pile it went to.
void GameManager::MoveOpenToDrop(engine::Node& card, engine::Node& pile)
{
    card.SetParent(&pile);
    GetScene().MoveLocal(*pile.Child(pile.ChildCount() - 1),
        { 0.0f, 0.0f, DELIVERY_DEPTH_STEP * static_cast<float>(deliveryNumber) }, DELIVERY_SECONDS);
    ++deliveryNumber;
}

// Brings one card from a stock to the centre of its row, face up, and lays
// the side out once it has arrived. Several may run at once; each makes its
// own full-row test, so a row of four never grows to five by drawing. A draw
// from an empty stock moves nothing and only passes a frame.
engine::Routine GameManager::MoveHandToOpen(engine::NodeHandle hand, engine::NodeHandle open, int type)
{
    if (hand->ChildCount() == 0) {
        co_await engine::WaitFrame {};
        co_return;
    }
    if (IsMaxOpen(type))
        co_return;
    engine::Node& card = *hand->Child(0);
    card.SetParent(open.Get());
    GetScene().MoveLocal(*open->Child(open->ChildCount() - 1), { 0.0f, RowY(type), 0.0f }, DRAW_SECONDS);
    ShowFace(card);
    co_await engine::WaitSeconds { DRAW_SECONDS };
    InitPositionHand(type);
    waitGetTimer = 0.0;
}
