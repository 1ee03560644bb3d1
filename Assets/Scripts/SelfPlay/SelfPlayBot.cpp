#include "SelfPlayBot.h"

#include "Ads/ReelbreakInterstitial.h"
#include "CardName.h"
#include "Data.h"
#include "GameManager.h"
#include "TitleManager.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

constexpr int MIN_DRAG_FRAMES = 8;
constexpr int MAX_DRAG_FRAMES = 18;
// A second generator stream for the bot, apart from the game's own.
constexpr uint64_t BOT_STREAM = 0x5e1f'91a7'b0b0'0001ULL;

int Rank(const std::string& card) { return CardName::IndexOf(card) % Data::TRUMP_KIND; }

const engine::Node* TopCard(const engine::Node* pile)
{
    return pile && pile->ChildCount() > 0 ? pile->Child(pile->ChildCount() - 1) : nullptr;
}

engine::Vec2 Centre(const engine::Node& node)
{
    const engine::Vec3 world = node.WorldPosition();
    return { world.x, world.y };
}

// Where a finger would take hold of the card: the first point of the card,
// centre first and then outwards, at which the card lies on top of
// everything else (a long row leaves each card only a strip at its side, and
// a card slid back can half cover its neighbour).
std::optional<engine::Vec2> GrabPoint(const engine::Node& card)
{
    static constexpr float STEP = 6.0f;
    static constexpr float HALF_WIDTH = 66.0f;
    static constexpr float ROWS[] = { 0.0f, -70.0f, 70.0f };
    const engine::Vec3 centre = card.WorldPosition();
    for (float dx = 0.0f; dx <= HALF_WIDTH; dx += STEP) {
        for (const float side : { -1.0f, 1.0f }) {
            for (const float dy : ROWS) {
                const engine::Vec2 at { centre.x + side * dx, centre.y + dy };
                const std::vector<engine::BoxCollider2D*> hits = card.GetScene().OverlapPoint(at);
                if (!hits.empty() && &hits.front()->GetNode() == &card)
                    return at;
            }
        }
    }
    return std::nullopt;
}

bool IsShown(const engine::Node& below, const char* path)
{
    const engine::Node* node = below.Find(path);
    return node && node->ActiveInHierarchy();
}

int CardsLeft(const engine::Node& side)
{
    return static_cast<int>(side.Find("Hand")->ChildCount() + side.Find("Open")->ChildCount());
}

} // namespace

std::string SelfPlayBot::MatchSummary::Line() const
{
    const nlohmann::ordered_json line = {
        { "match", match },
        { "seed", seed },
        { "result", result },
        { "frames", frames },
        { "cardsMe", cardsMe },
        { "cardsEnemy", cardsEnemy },
        { "blocksMade", blocksMade },
        { "blocksSuffered", blocksSuffered },
    };
    return line.dump();
}

SelfPlayBot::SelfPlayBot(Options options)
    : options(options)
    , random(options.seed ^ BOT_STREAM)
{
}

bool SelfPlayBot::IsFit(const std::string& card, const std::string& top)
{
    return GameManager::IsFit(Rank(card), Rank(top));
}

SelfPlayBot::Pointer SelfPlayBot::NextFrame(engine::Scene& scene)
{
    const GameManager* match = scene.FindFirst<GameManager>();
    Observe(scene, match);
    if (plan.empty() && !done && scene.Time() >= nextActionTime)
        Decide(scene, match);
    if (plan.empty())
        return Pointer { last.world, false, false };
    last = plan.front();
    plan.pop_front();
    if (plan.empty())
        nextActionTime = scene.Time() + random.Range(float(MIN_PAUSE_SECONDS), float(MAX_PAUSE_SECONDS));
    return last;
}

// Notes the deal of every match, so its summary can count its frames.
void SelfPlayBot::Observe(engine::Scene& scene, const GameManager* match)
{
    const int state = match ? static_cast<int>(match->GetState()) : -1;
    if (state == static_cast<int>(GameManager::State::start) && lastState != state) {
        dealFrame = scene.Frame();
        resultSeen = false;
    }
    lastState = state;
}

// The advert covers everything and takes every press, so nothing else can
// be done until its close button unlocks.
void SelfPlayBot::Decide(engine::Scene& scene, const GameManager* match)
{
    if (DecideAdvert(scene))
        return;
    if (match)
        DecideMatch(*match);
    else
        DecideTitle(scene);
}

bool SelfPlayBot::DecideAdvert(engine::Scene& scene)
{
    const engine::Node* network = scene.FindByName(ReelbreakInterstitial::kTypeName);
    const engine::Node* overlay = network ? network->FindChild("Overlay") : nullptr;
    if (!overlay || !overlay->ActiveInHierarchy())
        return false;
    const engine::Node* close = overlay->FindChild("CloseButton");
    const engine::Button* button = close ? close->GetComponent<engine::Button>() : nullptr;
    if (button && button->Interactable())
        Tap(Centre(*close));
    return true;
}

void SelfPlayBot::DecideMatch(const GameManager& match)
{
    const engine::Node& root = match.GetNode();
    const engine::Node& table = *root.Find("Scene/Game/Table");
    const engine::Node& me = *root.Find("Scene/Game/Player/Me");
    switch (match.GetState()) {
    case GameManager::State::start:
        if (match.localState == 0)
            PlayRestartCard(me);
        break;
    case GameManager::State::main:
        // Nothing fits: draw while the row is not full. A row of five (a
        // restart card handed back) is not full and can only go on by
        // drawing, since the table never stalls while it may.
        if (match.localState == 3)
            PlayRestartCard(me);
        else if (match.localState == 1 && !PlayFittingCard(table, me) && !match.IsMaxOpen(Data::PLAYER_TYPE_ME))
            Tap(Centre(*me.Find("Hand")));
        break;
    case GameManager::State::finish:
        Tap(Jitter(Centre(*root.Find("Scene/UI/GameFinish")), 200.0f, 60.0f));
        break;
    case GameManager::State::thanks:
        Tap(Jitter(Centre(*root.Find("Scene/UI/ThanksCard/Window")), 200.0f, 200.0f));
        break;
    case GameManager::State::end:
        if (match.localState == 1)
            EndMatch(match);
        break;
    default:
        break;
    }
}

// The first row card, in row order, that fits a pile, tried on pile 0 first.
bool SelfPlayBot::PlayFittingCard(const engine::Node& table, const engine::Node& me)
{
    const engine::Node* piles[] = { table.FindChild("Drop0"), table.FindChild("Drop1") };
    const engine::Node* tops[] = { TopCard(piles[0]), TopCard(piles[1]) };
    if (!tops[0] || !tops[1])
        return false;
    const engine::Node& row = *me.FindChild("Open");
    for (size_t i = 0; i < row.ChildCount(); ++i) {
        const engine::Node& card = *row.Child(i);
        for (int dir = 0; dir < 2; ++dir) {
            const std::optional<engine::Vec2> grab = GrabPoint(card);
            if (grab && IsFit(card.Name(), tops[dir]->Name())) {
                Drag(*grab, Jitter(Centre(*piles[dir]), 30.0f, 60.0f));
                return true;
            }
        }
    }
    return false;
}

// The restart card comes from the stock while it holds a card (any of them
// will do), otherwise from the row.
void SelfPlayBot::PlayRestartCard(const engine::Node& me)
{
    const engine::Node& stock = *me.FindChild("Hand");
    const engine::Node& row = *me.FindChild("Open");
    if (stock.ChildCount() > 0) {
        Tap(Centre(*stock.Child(0)));
        return;
    }
    if (row.ChildCount() == 0)
        return;
    const engine::Node& card = *row.Child(static_cast<size_t>(random.Range(0, static_cast<int>(row.ChildCount()))));
    if (const std::optional<engine::Vec2> grab = GrabPoint(card))
        Tap(*grab);
}

void SelfPlayBot::EndMatch(const GameManager& match)
{
    const engine::Node& root = match.GetNode();
    const engine::Node& end = *root.Find("Scene/UI/GameEnd");
    if (!resultSeen) {
        resultSeen = true;
        ++matchesPlayed;
        MatchSummary summary;
        summary.match = matchesPlayed;
        summary.seed = options.seed;
        summary.result = IsShown(end, "Win") ? "win"
            : IsShown(end, "Lose")           ? "lose"
            : IsShown(end, "Draw")           ? "draw"
                                             : "none";
        summary.frames = match.GetScene().Frame() - dealFrame;
        summary.cardsMe = Data::TRUMP_HALF - CardsLeft(*root.Find("Scene/Game/Player/Me"));
        summary.cardsEnemy = Data::TRUMP_HALF - CardsLeft(*root.Find("Scene/Game/Player/Enemy"));
        summary.blocksMade = match.deterCounter;
        summary.blocksSuffered = match.deteredCounter;
        if (onMatch)
            onMatch(summary);
    }
    Tap(Centre(*end.FindChild(IsMoreToPlay() ? "ButtonOneMore" : "ButtonTitle")));
}

// The back key quits only from the idle menu. Its play button shows from
// the title's first frame, but a back key held before the menu has settled
// only sends the title back to its main state, where a later one does
// nothing: at a few frames a second the bot's pause can end that early.
void SelfPlayBot::DecideTitle(engine::Scene& scene)
{
    const TitleManager* manager = scene.FindFirst<TitleManager>();
    if (!manager || manager->GetState() != TitleManager::State::finish)
        return;
    const engine::Node& title = manager->GetNode();
    if (!IsShown(title, "Scene/Menu/ButtonStart"))
        return;
    if (IsMoreToPlay()) {
        Tap(Centre(*title.Find("Scene/Menu/ButtonStart")));
        return;
    }
    Back();
    done = true;
}

void SelfPlayBot::Tap(engine::Vec2 at)
{
    plan.push_back({ at, true, false });
    plan.push_back({ at, false, false });
}

// A press on the card, a slide of a fifth of a second or so, and the release
// over the pile.
void SelfPlayBot::Drag(engine::Vec2 from, engine::Vec2 to)
{
    plan.push_back({ from, true, false });
    const int steps = random.Range(MIN_DRAG_FRAMES, MAX_DRAG_FRAMES + 1);
    for (int i = 1; i <= steps; ++i)
        plan.push_back({ from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), true, false });
    plan.push_back({ to, false, false });
}

void SelfPlayBot::Back() { plan.push_back({ last.world, false, true }); }

engine::Vec2 SelfPlayBot::Jitter(engine::Vec2 at, float dx, float dy)
{
    return { at.x + random.Range(-dx, dx), at.y + random.Range(-dy, dy) };
}
