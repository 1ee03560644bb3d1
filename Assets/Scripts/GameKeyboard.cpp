#include "GameKeyboard.h"

#include "GameManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/KeyboardFocus.h"
#include "engine/core/Node.h"
#include "engine/core/PointerPlan.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace {

// In front of its card and behind the next one of the row, which lies 0.05
// nearer.
constexpr engine::Vec3 HIGHLIGHT_ON_CARD { 0.0f, 0.0f, -0.01f };

// The keys that put the pointer to work; the others only move something.
bool IsActingKey(engine::Key key)
{
    return key == engine::Key::Z || key == engine::Key::X || key == engine::Key::Space || key == engine::Key::Enter;
}

engine::Vec2 Centre(const engine::Node& node)
{
    const engine::Vec3 world = node.WorldPosition();
    return { world.x, world.y };
}

} // namespace

void GameKeyboard::OnCreate()
{
    match = &GetNode().Require<GameManager>();
    goRowHighlight = &GetNode().Require("Scene/Game/RowHighlight");
    highlight.SetPrototype(goRowHighlight.Get());
    if (const engine::KeyboardFocus* focus = GetScene().FindFirst<engine::KeyboardFocus>())
        goKeyboardFocus = &focus->GetNode();
}

// Runs after the match controller's step, so the row is seen as this frame
// left it; what a key plans happens from the next frame on.
void GameKeyboard::OnFrame()
{
    keyboard.Update(GetScene());
    if (!keyboard.IsActive() || match->IsLeaveConfirmOpen())
        waiting.clear();
    FollowRow();
    for (const engine::KeyPress& press : GetScene().Input().keys) {
        if (press.key == engine::Key::Left || press.key == engine::Key::Right)
            MoveHighlight(press.key == engine::Key::Left ? -1 : 1);
        else if (IsActingKey(press.key) && !press.repeat && waiting.size() < MAX_WAITING_KEYS)
            waiting.push_back(press.key);
    }
    while (!waiting.empty() && !GetScene().PlannedPointer().IsRunning()) {
        const engine::Key key = waiting.front();
        waiting.pop_front();
        Act(key);
    }
    ShowHighlight();
    ClaimKeys();
}

void GameKeyboard::FollowRow()
{
    const engine::Node& row = *match->goPlayerMeOpen;
    if (goHighlighted && goHighlighted->Parent() == &row) {
        highlightIndex = static_cast<int>(goHighlighted->SiblingIndex());
        return;
    }
    if (row.ChildCount() == 0) {
        goHighlighted.Reset();
        return;
    }
    highlightIndex = std::min(highlightIndex, static_cast<int>(row.ChildCount()) - 1);
    goHighlighted = row.Child(static_cast<size_t>(highlightIndex));
}

// Along the row's order, which is the order in which it is laid out, left to
// right; the ends stop it.
void GameKeyboard::MoveHighlight(int by)
{
    const engine::Node& row = *match->goPlayerMeOpen;
    if (!IsRowInPlay() || row.ChildCount() == 0)
        return;
    highlightIndex = std::clamp(highlightIndex + by, 0, static_cast<int>(row.ChildCount()) - 1);
    goHighlighted = row.Child(static_cast<size_t>(highlightIndex));
}

void GameKeyboard::Act(engine::Key key)
{
    const bool inPlay = IsRowInPlay();
    switch (key) {
    case engine::Key::Z:
        if (inPlay)
            PutOutHighlighted(0);
        break;
    case engine::Key::X:
        if (inPlay)
            PutOutHighlighted(1);
        break;
    case engine::Key::Space:
        if (inPlay)
            Tap(match->goPlayerMeHand);
        break;
    case engine::Key::Enter:
        if (match->GetState() == GameManager::State::finish)
            Tap(match->goGameFinish);
        else if (match->GetState() == GameManager::State::thanks)
            Tap(match->goThanksCard);
        break;
    default:
        break;
    }
}

// Pressed where the card shows, let go at the pile's centre, which lies in
// that pile's drop range only.
void GameKeyboard::PutOutHighlighted(int dir)
{
    if (!goHighlighted)
        return;
    engine::PointerPlan& pointer = GetScene().PlannedPointer();
    if (IsRestart()) {
        pointer.Tap(engine::PointerTarget::On(*goHighlighted));
        return;
    }
    const engine::Node& pile = dir == 0 ? *match->goTableDrop0 : *match->goTableDrop1;
    pointer.Drag(engine::PointerTarget::On(*goHighlighted), Centre(pile), DRAG_FRAMES);
}

void GameKeyboard::Tap(const engine::NodeHandle& node)
{
    GetScene().PlannedPointer().Tap(engine::PointerTarget::At(Centre(*node)));
}

// Not while the match asks whether to leave it: its answers are the focus's.
bool GameKeyboard::IsRowInPlay() const
{
    return (match->GetState() == GameManager::State::start || match->GetState() == GameManager::State::main)
        && !match->IsLeaveConfirmOpen();
}

bool GameKeyboard::IsRestart() const
{
    return (match->GetState() == GameManager::State::start && match->localState == 0)
        || (match->GetState() == GameManager::State::main && match->localState == 3);
}

void GameKeyboard::ShowHighlight()
{
    if (keyboard.IsActive() && IsRowInPlay() && goHighlighted)
        highlight.Mark(*goHighlighted, HIGHLIGHT_ON_CARD);
    else
        highlight.Unmark();
}

void GameKeyboard::ClaimKeys()
{
    engine::KeyboardFocus* focus = goKeyboardFocus ? goKeyboardFocus->GetComponent<engine::KeyboardFocus>() : nullptr;
    if (!focus)
        return;
    const GameManager::State state = match->GetState();
    if (IsRowInPlay())
        focus->LeaveKeys({ engine::Key::Space, engine::Key::Left, engine::Key::Right, engine::Key::Z, engine::Key::X });
    else if (state == GameManager::State::finish || state == GameManager::State::thanks)
        focus->LeaveKeys({ engine::Key::Enter });
}

void GameKeyboard::VisitFields(engine::FieldVisitor& v)
{
    if (v.Writing())
        return;
    // Where the highlight is, for the inspector only.
    v.Field("goHighlighted", goHighlighted);
    v.Field("highlightIndex", highlightIndex);
}
