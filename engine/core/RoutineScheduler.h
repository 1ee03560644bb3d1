#pragma once

#include "Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// Keeps every running routine with its owner and its wake-up condition, and
// resumes the due ones once per frame (after tweens, so that a routine that
// waited for a movement's length has the last word on positions).
// Routines are known by id, never by handle address: a routine destroyed by
// another one in the same frame is simply not found any more.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first step now (`now` is the current game time, `frame` the
    // current frame number) and keeps the routine if it waits.
    uint64_t Start(Behaviour& owner, Routine routine, double now, uint64_t frame);
    void Stop(uint64_t id);
    void StopOwnedBy(const Behaviour& owner);
    // Resumes, in start order, every routine whose wait is over and whose
    // owner's node is active in the hierarchy.
    void ResumeDue(double now, uint64_t frame);
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        uint64_t id;
        Behaviour* owner;
        Routine::Handle handle;
        uint64_t suspendedFrame;
        double waitStart;
    };
    // Runs one step; answers false when the routine has finished.
    bool Step(Entry& entry, double now, uint64_t frame);
    Entry* FindEntry(uint64_t id);
    static bool IsDue(const Entry& entry, double now, uint64_t frame);

    std::vector<Entry> entries;
    uint64_t nextId = 1;
    // Ids of the routines on the call stack right now (a routine's step may
    // start another, whose first step runs inside it).
    std::vector<uint64_t> running;
};

} // namespace engine
