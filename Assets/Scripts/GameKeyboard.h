#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/InputState.h"
#include "engine/core/KeyboardUse.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/NodeMarker.h"

#include <deque>

class GameManager;

// The match played from the keyboard. It sits beside the match controller on
// the root of "Prefabs/GameManager" and plays the human's side with the one
// pointer, as a finger would: Z presses the highlighted row card, slides it
// to the left pile and lets go there (X the right pile), Space taps the
// stock, Enter taps the finish panel and the thanks card. So the match
// controller knows nothing of keys, and every rule (the fit, the opponent's
// timing, blocks, the stall, a release over nothing) meets a key exactly as
// it meets a drag. In a restart Z and X tap the highlighted card instead,
// since a restart card is put out by tapping it. The result panel's buttons
// are the keyboard focus's (Enter presses the one in focus); the keys the
// match uses itself, the focus leaves alone meanwhile, so a debug panel's
// button in focus never takes the Space meant for the stock.
//
// Left and Right move a highlight along the human's row. It stays on its
// card while the row changes around it (draws, take-backs, layouts), and
// when its card leaves the row it goes to the card that took its place, or
// the last one. The highlight node of the template ("Scene/Game/
// RowHighlight", hidden) is copied onto the card (NodeMarker), so it slides
// and flies with it; it shows while the keyboard is in use.
//
// One pointer plan runs at a time: a key that acts while one runs waits its
// turn (a few at most; more are dropped), and is read against the table as
// it is when its turn comes.
class GameKeyboard : public engine::Behaviour {
    ENGINE_COMPONENT(GameKeyboard)
public:
    // The slide from the row to a pile, a tenth of a second.
    static constexpr int DRAG_FRAMES = 6;
    static constexpr size_t MAX_WAITING_KEYS = 3;

    void OnCreate() override;
    void OnFrame() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::NodeHandle goRowHighlight;
    engine::NodeHandle goKeyboardFocus; // the node of the scene's keyboard focus, if there is one
    engine::NodeHandle goHighlighted; // the highlighted card of the human's row
    int highlightIndex = 0; // its place in the row

private:
    void FollowRow();
    void MoveHighlight(int by);
    void Act(engine::Key key);
    void PutOutHighlighted(int dir);
    void Tap(const engine::NodeHandle& node);
    bool IsRowInPlay() const;
    bool IsRestart() const;
    void ShowHighlight();
    void ClaimKeys();

    GameManager* match = nullptr;
    engine::KeyboardUse keyboard;
    engine::NodeMarker highlight;
    std::deque<engine::Key> waiting;
};
