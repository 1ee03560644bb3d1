#pragma once

#include "Behaviour.h"
#include "InputState.h"
#include "KeyboardUse.h"
#include "NodeHandle.h"
#include "NodeMarker.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The keyboard's way to the buttons of whatever screen shows. Tab and
// Shift+Tab step through the buttons a press could reach now (see
// Scene::ReachableButtons: a button under a panel or an overlay is out of
// reach) in reading order, top to bottom and left to right, round and round;
// an arrow key goes to the nearest of them in its direction. Enter or Space
// taps the focused button at its centre through the pointer plan, so a key
// press is a click in every way, sound and all.
//
// When the focused button goes out of reach, the focus moves to the nearest
// one still in reach (a question that opens over its button gets the focus
// on one of its answers). When a whole new screen shows, so that nothing
// that was in reach still is, the focus goes back to the button it last
// left for a screen, should that one be there again (back on the menu, on
// the button that opened the screen), or else to the first.
//
// A screen that uses some keys itself (a match plays its row with Space,
// the arrows, Z and X) asks the focus to leave them be, frame by frame.
//
// The ring is drawn around the focused button while the keyboard is in use
// (KeyboardUse). It rides on the button (NodeMarker), copied from the
// focus node's hidden child "Ring", whose pieces the template gives: four
// corners "CornerLU", "CornerRU", "CornerRB", "CornerLB" (turned by the
// template) and four edges "EdgeTop", "EdgeBottom", "EdgeLeft", "EdgeRight"
// (the side ones upright pictures of their own: a long rectangle turned
// would land a pixel off the corners), fitted around the button `margin`
// units out.
class KeyboardFocus : public Behaviour {
    ENGINE_COMPONENT(KeyboardFocus)
public:
    void OnCreate() override;
    void OnFrame() override;
    void VisitFields(FieldVisitor& v) override;

    // The focused button's node, or nullptr.
    Node* Focused() const { return focused.Get(); }
    // Another component takes these keys for itself in this frame and the
    // next; asked every frame while it needs them, the claim lapses soon
    // after it stops asking (or its node is gone).
    void LeaveKeys(std::vector<Key> keys);

    float margin = 10.0f;

private:
    // The reachable buttons in reading order.
    std::vector<Node*> ButtonsInReach() const;
    // Keeps the focus on a button in reach; true when it had to be placed
    // anew, which the frame's first moving key then only shows.
    bool FollowScreen(const std::vector<Node*>& buttons);
    bool IsLeft(Key key) const;
    void Handle(const KeyPress& press, const std::vector<Node*>& buttons);
    void Step(int by, const std::vector<Node*>& buttons);
    void MoveToward(Vec2 direction, const std::vector<Node*>& buttons);
    void Press();
    void ShowRing();
    void FitRing(Node& ring, Vec2 buttonSize) const;

    KeyboardUse keyboard;
    NodeMarker ring;
    NodeHandle focused;
    NodeHandle returnTo; // the button last left for a new screen
    std::optional<Vec2> focusedCentre; // where the focus was last seen
    std::vector<NodeHandle> lastInReach;
    std::vector<Key> leftKeys;
    uint64_t leftInFrame = 0;
};

} // namespace engine
