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

class Dialog;

// The keyboard's way to the buttons of whatever screen shows. Tab and
// Shift+Tab step through the buttons a press could reach now (see
// Scene::ReachableButtons: a button under a panel or an overlay is out of
// reach) in reading order, top to bottom and left to right, round and round;
// an arrow key goes to the nearest of them in its direction. Enter or Space
// taps the focused button at its centre through the pointer plan, so a key
// press is a click in every way, sound and all.
//
// When the focused button goes out of reach, the focus moves to the button
// it names as its fallback (FocusFallback), should that one be in reach, or
// else to the nearest one still in reach. When a whole new screen shows, so
// that nothing that was in reach still is, the focus goes back to the
// button it last left for a screen, should that one be there again (back on
// the menu, on the button that opened the screen), or else to the first.
//
// An open dialog (Dialog) is such a new screen of its own: the focus keeps
// to its buttons while it is open, starts on the one it names, and goes back
// to the button that opened it when it closes.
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
    const Dialog* OpenDialog() const;
    // The reachable buttons in reading order.
    std::vector<Node*> ButtonsInReach(const Dialog* dialog) const;
    // Keeps the focus on a button in reach; true when it had to be placed
    // anew, which the frame's first moving key then only shows.
    bool FollowScreen(const std::vector<Node*>& buttons, const Dialog* dialog);
    Node* FirstOnNewScreen(const std::vector<Node*>& buttons, const Dialog* dialog) const;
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
