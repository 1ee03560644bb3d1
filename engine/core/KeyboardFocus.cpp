#include "KeyboardFocus.h"

#include "Dialog.h"
#include "FieldVisitor.h"
#include "FocusFallback.h"
#include "Node.h"
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// The ring's pieces, as the template names them.
constexpr std::string_view CORNERS[] = { "CornerLU", "CornerRU", "CornerRB", "CornerLB" };
constexpr std::string_view EDGES[] = { "EdgeTop", "EdgeBottom", "EdgeLeft", "EdgeRight" };

Vec2 Centre(const Node& node)
{
    const Vec3 world = node.WorldPosition();
    return { world.x, world.y };
}

bool Holds(const std::vector<Node*>& buttons, const Node* node)
{
    return node && std::find(buttons.begin(), buttons.end(), node) != buttons.end();
}

// Rows by whole units, so buttons laid out on one line read left to right.
bool ReadsBefore(const Node* a, const Node* b)
{
    const Vec2 pa = Centre(*a);
    const Vec2 pb = Centre(*b);
    const float rowA = std::round(pa.y);
    const float rowB = std::round(pb.y);
    return rowA != rowB ? rowA > rowB : pa.x < pb.x;
}

bool IsBelow(const Node& node, const Node& ancestor)
{
    for (const Node* at = node.Parent(); at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

bool IsMovingKey(Key key) { return key != Key::Enter && key != Key::Space; }

// The edges reach this far under the corners at each end, so that rounding
// to whole pixels never opens a gap between the pieces.
constexpr float EDGE_OVERLAP = 2.0f;

float DistanceSquared(Vec2 a, Vec2 b)
{
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

// Every piece is looked for once here, so a ring the template left
// incomplete fails at once, naming the piece.
void KeyboardFocus::OnCreate()
{
    Node& prototype = GetNode().Require("Ring");
    for (std::string_view piece : CORNERS)
        prototype.Require(piece);
    for (std::string_view piece : EDGES)
        prototype.Require(piece);
    ring.SetPrototype(&prototype);
}

void KeyboardFocus::OnFrame()
{
    keyboard.Update(GetScene());
    if (!keyboard.IsActive()) {
        ring.Unmark();
        lastInReach.clear();
        return;
    }
    const Dialog* dialog = OpenDialog();
    const std::vector<Node*> buttons = ButtonsInReach(dialog);
    bool justPlaced = FollowScreen(buttons, dialog);
    for (const KeyPress& press : GetScene().Input().keys) {
        if (IsLeft(press.key))
            continue;
        if (!std::exchange(justPlaced, false) || !IsMovingKey(press.key))
            Handle(press, buttons);
    }
    ShowRing();
    lastInReach.assign(buttons.begin(), buttons.end());
    focusedCentre.reset();
    if (focused)
        focusedCentre = Centre(*focused);
}

void KeyboardFocus::LeaveKeys(std::vector<Key> keys)
{
    leftKeys = std::move(keys);
    leftInFrame = GetScene().Frame();
}

// A claim made in the previous frame still holds: the claimant's step may
// come after the focus's own.
bool KeyboardFocus::IsLeft(Key key) const
{
    return GetScene().Frame() <= leftInFrame + 1 && std::find(leftKeys.begin(), leftKeys.end(), key) != leftKeys.end();
}

// The last open dialog in hierarchy order, the one drawn on top.
const Dialog* KeyboardFocus::OpenDialog() const
{
    const Dialog* open = nullptr;
    GetScene().VisitComponents([&](Component& component) {
        if (component.TypeName() == Dialog::kTypeName && component.GetNode().ActiveInHierarchy())
            open = static_cast<const Dialog*>(&component);
    });
    return open;
}

// While a dialog is open, only its own buttons.
std::vector<Node*> KeyboardFocus::ButtonsInReach(const Dialog* dialog) const
{
    std::vector<Node*> buttons = GetScene().ReachableButtons();
    if (dialog)
        std::erase_if(buttons, [&](const Node* button) { return !IsBelow(*button, dialog->GetNode()); });
    std::stable_sort(buttons.begin(), buttons.end(), ReadsBefore);
    return buttons;
}

bool KeyboardFocus::FollowScreen(const std::vector<Node*>& buttons, const Dialog* dialog)
{
    if (Holds(buttons, focused.Get()))
        return false;
    const bool sameScreen = std::any_of(
        lastInReach.begin(), lastInReach.end(), [&](const NodeHandle& button) { return Holds(buttons, button.Get()); });
    const FocusFallback* fallback = focused ? focused->GetComponent<FocusFallback>() : nullptr;
    Node* next = nullptr;
    if (fallback && Holds(buttons, fallback->goFallback.Get())) {
        next = fallback->goFallback.Get();
    } else if (sameScreen && focusedCentre) {
        next = *std::min_element(buttons.begin(), buttons.end(), [&](const Node* a, const Node* b) {
            return DistanceSquared(Centre(*a), *focusedCentre) < DistanceSquared(Centre(*b), *focusedCentre);
        });
    } else {
        next = FirstOnNewScreen(buttons, dialog);
        if (focused)
            returnTo = focused;
    }
    focused = next;
    return next != nullptr;
}

// A dialog's own first answer; else, back from a screen (or a dialog), the
// button that was left for it; else the first one.
Node* KeyboardFocus::FirstOnNewScreen(const std::vector<Node*>& buttons, const Dialog* dialog) const
{
    if (buttons.empty())
        return nullptr;
    if (dialog && Holds(buttons, dialog->goFirstFocus.Get()))
        return dialog->goFirstFocus.Get();
    return Holds(buttons, returnTo.Get()) ? returnTo.Get() : buttons.front();
}

void KeyboardFocus::Handle(const KeyPress& press, const std::vector<Node*>& buttons)
{
    switch (press.key) {
    case Key::Tab:
        Step(press.shift ? -1 : 1, buttons);
        break;
    case Key::Up:
        MoveToward({ 0.0f, 1.0f }, buttons);
        break;
    case Key::Down:
        MoveToward({ 0.0f, -1.0f }, buttons);
        break;
    case Key::Left:
        MoveToward({ -1.0f, 0.0f }, buttons);
        break;
    case Key::Right:
        MoveToward({ 1.0f, 0.0f }, buttons);
        break;
    case Key::Enter:
    case Key::Space:
        if (!press.repeat)
            Press();
        break;
    case Key::Z:
    case Key::X:
        break;
    }
}

void KeyboardFocus::Step(int by, const std::vector<Node*>& buttons)
{
    if (buttons.empty())
        return;
    const auto count = static_cast<int>(buttons.size());
    const auto at = static_cast<int>(std::find(buttons.begin(), buttons.end(), focused.Get()) - buttons.begin());
    focused = buttons[static_cast<size_t>(((at + by) % count + count) % count)];
}

// The nearest button ahead, where a button straying off to the side counts
// double; one within 45 degrees of the key's direction goes before any
// other, so Right on a row goes along the row and not down to the next one.
void KeyboardFocus::MoveToward(Vec2 direction, const std::vector<Node*>& buttons)
{
    if (!focused)
        return;
    const Vec2 from = Centre(*focused);
    Node* best = nullptr;
    bool bestInCone = false;
    float bestScore = 0.0f;
    for (Node* button : buttons) {
        const Vec2 offset = Centre(*button) - from;
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        if (ahead < 1.0f)
            continue;
        const bool inCone = aside <= ahead;
        const float score = ahead + 2.0f * aside;
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = button;
            bestInCone = inCone;
            bestScore = score;
        }
    }
    if (best)
        focused = best;
}

void KeyboardFocus::Press()
{
    if (focused)
        GetScene().PlannedPointer().Tap(PointerTarget::On(*focused));
}

void KeyboardFocus::ShowRing()
{
    if (!focused) {
        ring.Unmark();
        return;
    }
    if (Node* mark = ring.Mark(*focused))
        FitRing(*mark, focused->Size());
}

// The corners sit in the ring's corners; the edges fill the gaps between
// them, the top and bottom ones along the button, the upright side ones
// along its height.
void KeyboardFocus::FitRing(Node& mark, Vec2 buttonSize) const
{
    const Vec2 outer { buttonSize.x * 0.5f + margin, buttonSize.y * 0.5f + margin };
    // Left, right, right, left; up, up, down, down: in the order of CORNERS.
    static constexpr Vec2 CORNER_SIDES[] = { { -1, 1 }, { 1, 1 }, { 1, -1 }, { -1, -1 } };
    Vec2 corner;
    for (size_t i = 0; i < std::size(CORNERS); ++i) {
        Node& piece = mark.Require(CORNERS[i]);
        corner = piece.Size();
        const Vec2 side = CORNER_SIDES[i];
        piece.SetLocalPosition({ side.x * (outer.x - corner.x * 0.5f), side.y * (outer.y - corner.y * 0.5f), 0.0f });
    }
    // Top, bottom, left, right: in the order of EDGES.
    static constexpr Vec2 EDGE_SIDES[] = { { 0, 1 }, { 0, -1 }, { -1, 0 }, { 1, 0 } };
    for (size_t i = 0; i < std::size(EDGES); ++i) {
        Node& piece = mark.Require(EDGES[i]);
        const Vec2 side = EDGE_SIDES[i];
        const bool isUpright = side.x != 0.0f;
        const float thickness = isUpright ? piece.Size().x : piece.Size().y;
        const float length
            = std::max(2.0f * ((isUpright ? outer.y - corner.y : outer.x - corner.x) + EDGE_OVERLAP), 0.0f);
        piece.SetSize(isUpright ? Vec2 { thickness, length } : Vec2 { length, thickness });
        piece.SetLocalPosition({ side.x * (outer.x - thickness * 0.5f), side.y * (outer.y - thickness * 0.5f), 0.0f });
    }
}

void KeyboardFocus::VisitFields(FieldVisitor& v)
{
    v.Field("margin", margin);
    if (v.Writing())
        return;
    // Where the focus is, for the inspector only.
    v.Field("goFocused", focused);
}

} // namespace engine
