#pragma once

#include "MatchAudit.h"
#include "SelfPlayBot.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

namespace engine {
class Scene;
}

// A run of self-play: the bot that plays a set number of matches, the audit
// of the table before every frame, and the tally of the results. Every way
// of running the game lets it play the same way (the desktop's and the
// sim's --autoplay, the page's ?autoplay=), and it outlives a game that a
// stuck match ended, so a runner may go on in a new game.
//
// It writes a JSON line per match to `results`, each problem the audit finds
// to `problems`, and at the end of the run a total with the matches, their
// results, their frames and the problems found; each line after the prefix
// of its channel.
class SelfPlayRun {
public:
    struct Channel {
        std::ostream& out;
        std::string prefix; // before each line, e.g. the program's name
    };
    struct Report {
        Channel results;
        Channel problems;
    };

    SelfPlayRun(SelfPlayBot::Options options, Report report);
    SelfPlayRun(const SelfPlayRun&) = delete;
    SelfPlayRun& operator=(const SelfPlayRun&) = delete;

    SelfPlayBot& Bot() { return bot; }
    // Checks the table as the last frame left it; a match that no longer
    // moves ends the game, so a run ends instead of hanging.
    void Audit(engine::Scene& scene);
    // The last game ended at a match that no longer moved.
    bool IsStuck() const { return audit.IsStuck(); }
    int Problems() const { return problems; }

    // The total line, once the run is over.
    void ReportTotal();

    // Runs after the tally for each match, for whoever watches the run.
    std::function<void(const SelfPlayBot::MatchSummary&)> onMatch;

private:
    void Tally(const SelfPlayBot::MatchSummary& match);

    SelfPlayBot bot;
    MatchAudit audit;
    Report report;
    std::map<std::string, int> results;
    uint64_t frames = 0;
    int problems = 0;
};
