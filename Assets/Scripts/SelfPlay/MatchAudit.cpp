/*
 * Compares the scene with the match controller's own records after a frame and returns each
 * mismatch as a line of text. Check runs the card and pile tests afresh on every call, so a
 * lasting mismatch is returned each time. The time test instead depends on the node, state and
 * entry time kept from earlier calls, so one MatchAudit has to follow the scene throughout.
 */
#include "MatchAudit.h"

#include "CardName.h"
#include "Data.h"
#include "GameManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <set>

namespace {

// A null pile gives an empty list, so a missing node reads like an empty pile.
std::vector<std::string> ChildNames(const engine::Node* pile)
{
    std::vector<std::string> names;
    for (size_t i = 0; pile && i < pile->ChildCount(); ++i)
        names.push_back(pile->Child(i)->Name());
    return names;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text = "[";
    // The text starts as a lone bracket of length 1, so the first name gets no space before it and
    // later ones do.
    for (const std::string& name : names)
        text += (text.size() > 1 ? " " : "") + name;
    return text + "]";
}

// Every node anywhere in the scene that carries a card's name, so a card
// that slipped out of its pile (to the scene root, say) is still counted.
void CollectCards(const engine::Node& node, std::vector<std::string>& cards)
{
    // A negative index means that the name is not a card's.
    if (CardName::IndexOf(node.Name()) >= 0)
        cards.push_back(node.Name());
    for (size_t i = 0; i < node.ChildCount(); ++i)
        CollectCards(*node.Child(i), cards);
}

void CheckCards(engine::Scene& scene, GameManager::State state, std::vector<std::string>& problems)
{
    std::vector<std::string> cards;
    CollectCards(scene.Root(), cards);
    // Only between the controller's creation and its first deal is the table empty.
    if (cards.empty() && state == GameManager::State::init)
        return;
    if (cards.size() != static_cast<size_t>(Data::TRUMP_MAX))
        problems.push_back(std::to_string(cards.size()) + " card nodes instead of " + std::to_string(Data::TRUMP_MAX));
    // The total alone can hide an error: 52 nodes with one card doubled and another missing pass
    // the count, but the second insert of the doubled name fails here.
    std::set<std::string> seen;
    for (const std::string& card : cards)
        if (!seen.insert(card).second)
            problems.push_back("the card " + card + " exists more than once");
}

void CheckRecord(const GameManager& match, int dir, std::vector<std::string>& problems)
{
    const char* pilePath = dir == 0 ? "Scene/Game/Table/Drop0" : "Scene/Game/Table/Drop1";
    const std::vector<std::string>& record = dir == 0 ? match.drop0Trumps : match.drop1Trumps;
    const std::vector<int>& sides = dir == 0 ? match.drop0Player : match.drop1Player;
    const std::vector<std::string> pile = ChildNames(match.GetNode().Find(pilePath));
    const std::string name = dir == 0 ? "drop0" : "drop1";
    // Vector comparison looks at order as well as content, so two swapped cards are a mismatch
    // too.
    if (record != pile)
        problems.push_back(name + "Trumps " + Joined(record) + " but the pile holds " + Joined(pile));
    // The side list runs parallel to the card list, one entry for each card.
    if (sides.size() != record.size())
        problems.push_back(name + "Player has " + std::to_string(sides.size()) + " entries for "
            + std::to_string(record.size()) + " cards");
}

// Enough of the table to see why a match stopped moving.
std::string Describe(const GameManager& match)
{
    const engine::Node& root = match.GetNode();
    std::string text = "sub-step " + std::to_string(match.localState);
    for (const char* pile : { "Scene/Game/Player/Me/Hand", "Scene/Game/Player/Me/Open", "Scene/Game/Player/Enemy/Hand",
             "Scene/Game/Player/Enemy/Open", "Scene/Game/Table/Drop0", "Scene/Game/Table/Drop1" }) {
        const std::vector<std::string> names = ChildNames(root.Find(pile));
        // Up to four cards are named; a larger pile is given as a number, which keeps the message
        // short.
        text += std::string(", ") + pile + " "
            + (names.size() > 4 ? std::to_string(names.size()) + " cards" : Joined(names));
    }
    return text + ", dragMode " + std::to_string(match.dragMode);
}

} // namespace

std::vector<std::string> MatchAudit::Check(engine::Scene& scene)
{
    std::vector<std::string> problems;
    const GameManager* current = scene.FindFirst<GameManager>();
    // Without a controller there is no match to time, so the memory is wiped and the next match
    // starts its clock afresh.
    if (!current) {
        match.Reset();
        state = -1;
        stuck = false;
        return problems;
    }
    CheckCards(scene, current->GetState(), problems);
    CheckRecord(*current, 0, problems);
    CheckRecord(*current, 1, problems);

    const int now = static_cast<int>(current->GetState());
    engine::NodeHandle node = &current->GetNode();
    // A new controller node restarts the clock even when its state number equals the old one. The
    // initial state of -1 also brings the first check of a match here.
    if (!(node == match) || now != state) {
        match = node;
        state = now;
        stateEnteredAt = scene.Time();
        stuck = false;
    } else if (!stuck && scene.Time() - stateEnteredAt > MAX_SECONDS_IN_STATE) {
        // Set in both modes, so IsStuck also answers when the time is only watched. It holds until
        // the state or the node changes, which keeps the message from repeating every frame;
        // exactly 600 s is still within the limit.
        stuck = true;
        if (stateTime == StateTime::Reported)
            problems.push_back("the match stayed in state " + std::to_string(now) + " for more than "
                + std::to_string(static_cast<int>(MAX_SECONDS_IN_STATE)) + " s of game time: " + Describe(*current));
    }
    return problems;
}
