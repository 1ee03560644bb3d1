#pragma once

#include "engine/core/Random.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
} // namespace engine

class GameManager;

// A player for the human's side that has nothing but the pointer and the
// back key, like a person at the screen: it looks at the scene as it is shown
// (the title's play button, the piles, its own stock and row, the panels,
// the house advert's close button) and answers, before every frame, where
// the pointer is and whether it is pressed. Its input then takes the same
// path through the engine as a finger's, so a match it plays is a real match.
//
// It waits 0.3 to 0.8 s of game time between two actions, drawn from its own
// generator, so the game's shared generator (and with it the deal and the
// opponent) sees exactly what it would see under a human. After the set
// number of matches, played one after another through "ONE MORE", it goes
// back to the title and holds the back key there, which quits the game.
class SelfPlayBot {
public:
    // What the pointer and the back key do in the coming frame; the point is
    // a world point, which each backend turns into screen pixels.
    struct Pointer {
        engine::Vec2 world;
        bool held = false;
        bool back = false;
    };

    struct MatchSummary {
        int match = 0; // 1 for the first match of the run
        uint64_t seed = 0; // the run's seed
        std::string result; // "win", "lose", "draw", or "none" after the debug finish
        uint64_t frames = 0; // from the deal to the result panel
        int cardsMe = 0; // cards each side got rid of, restart cards included
        int cardsEnemy = 0;
        int blocksMade = 0; // the opponent's cards the human covered first
        int blocksSuffered = 0; // the human's cards the opponent covered first

        // One JSON object on one line.
        std::string Line() const;
    };

    struct Options {
        uint64_t seed = 1; // the run's seed, for the summaries and the bot's own generator
        int matches = 0; // 0: play on for ever
    };

    static constexpr double MIN_PAUSE_SECONDS = 0.3;
    static constexpr double MAX_PAUSE_SECONDS = 0.8;

    explicit SelfPlayBot(Options options);

    // Called once before every frame with the live scene.
    Pointer NextFrame(engine::Scene& scene);

    // The set number of matches is played and the back key was held on the
    // title, so the game is quitting.
    bool IsDone() const { return done; }
    int MatchesPlayed() const { return matchesPlayed; }

    // Runs once per match, when its result panel shows.
    std::function<void(const MatchSummary&)> onMatch;

    // The game's fit rule, read off the cards' names as a player reads them
    // off their faces: neighbouring ranks, King and Ace included.
    static bool IsFit(const std::string& card, const std::string& top);

private:
    void Observe(engine::Scene& scene, const GameManager* match);
    void Decide(engine::Scene& scene, const GameManager* match);
    bool DecideAdvert(engine::Scene& scene);
    void DecideMatch(const GameManager& match);
    void DecideTitle(engine::Scene& scene);
    bool PlayFittingCard(const engine::Node& table, const engine::Node& me);
    void PlayRestartCard(const engine::Node& me);
    void EndMatch(const GameManager& match);
    bool IsMoreToPlay() const { return options.matches == 0 || matchesPlayed < options.matches; }

    void Tap(engine::Vec2 at);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Back();
    engine::Vec2 Jitter(engine::Vec2 at, float dx, float dy);

    Options options;
    engine::Random random;
    std::deque<Pointer> plan; // the frames of the action under way
    Pointer last;
    double nextActionTime = 0.0;
    bool done = false;
    int matchesPlayed = 0;
    bool resultSeen = false; // the summary of the result panel showing now is out
    uint64_t dealFrame = 0;
    int lastState = -1;
};
