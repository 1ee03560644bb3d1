#pragma once

#include "engine/core/KeyValueStore.h"

#include <string>

class GameRecordManager;

// How a decided match counts: the streaks of the application controller and
// the statistics of the record store change by the rules of its result, and
// both land in one write together with the match's mark, cleared, so a crash
// can neither leave one more win beside an unchanged streak nor count a
// match twice.
//
// The mark ("savedata_game_003") says that a match was dealt and is not
// recorded yet: 1 while it is in play; once its play has ended, how it ended
// (2 won, 3 lost, 4 drawn) until the result panel records it; 0 afterwards.
// A match left by closing the game keeps its mark, and the next start
// records it as the mark says: a match left in play is a loss, like one left
// through the back key, and one left on its finish panel or thanks card
// counts as it ended. What the match counted itself (blocks, its best run,
// the margin) was never stored, so such a match adds none of it.
class MatchResult {
public:
    enum class Outcome { Win, Lose, Draw, Undecided };
    // What one match counted: blocks made and suffered, the longest run on
    // one pile, and the margin of a win.
    struct Counts {
        int blocksMade = 0;
        int blocksSuffered = 0;
        int bestRun = 0;
        int margin = 0;
    };

    static const std::string KEY_MATCH;

    // At the deal.
    static void MarkInPlay(engine::KeyValueStore& store);
    // When play has ended; an undecided end (the debug finish) has nothing
    // to count if it is left.
    static void MarkEnded(engine::KeyValueStore& store, Outcome outcome);
    // Counts the match and saves the streaks, the statistics and the cleared
    // mark in one write.
    static void Record(Outcome outcome, const Counts& counts, engine::KeyValueStore& store);
    // At start: a match the last run left unrecorded counts now.
    static void RecordLeftMatch(engine::KeyValueStore& store);
    // Counts are added; bests are raised only by a larger value.
    static void ProcRecord(GameRecordManager& records, int index, int value);
};
