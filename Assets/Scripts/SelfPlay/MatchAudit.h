#pragma once

#include "engine/core/NodeHandle.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
}

// What must hold between any two frames of a match, whoever plays it: the
// scene holds exactly the 52 cards, each card name once; each pile record
// of the match controller lists exactly the cards of its pile, in order; and
// no match sits in one state for more than ten minutes of game time (a match
// that no longer moves). Used by the soak, the input fuzzing and the long
// self-play run, which all call Check after every frame. Random input may
// well leave a playable match alone for ever, as a person may, so for it the
// time in one state is only watched, not reported.
class MatchAudit {
public:
    static constexpr double MAX_SECONDS_IN_STATE = 600.0;

    enum class StateTime { Reported, Watched };
    explicit MatchAudit(StateTime stateTime = StateTime::Reported)
        : stateTime(stateTime)
    {
    }

    // The problems of the scene as the last frame left it; empty when all
    // is well. A match that stays too long in one state is reported once.
    std::vector<std::string> Check(engine::Scene& scene);
    // The last match checked stayed too long in one state.
    bool IsStuck() const { return stuck; }

private:
    StateTime stateTime;
    engine::NodeHandle match;
    int state = -1;
    double stateEnteredAt = 0.0;
    bool stuck = false;
};
