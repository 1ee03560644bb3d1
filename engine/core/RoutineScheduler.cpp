#include "RoutineScheduler.h"

#include "Behaviour.h"
#include "Node.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler()
{
    // A routine's locals may still reach the scheduler while they go away, so
    // the list is emptied before any frame is destroyed.
    std::vector<Entry> remaining = std::move(entries);
    entries.clear();
    for (Entry& entry : remaining)
        entry.handle.destroy();
}

uint64_t RoutineScheduler::Start(Behaviour& owner, Routine routine, double now, uint64_t frame)
{
    const uint64_t id = nextId++;
    entries.push_back({ id, &owner, routine.Release(), frame, now });
    Step(entries.back(), now, frame);
    return id;
}

void RoutineScheduler::Stop(uint64_t id)
{
    Entry* entry = FindEntry(id);
    if (!entry)
        return;
    Routine::Handle handle = entry->handle;
    entries.erase(entries.begin() + (entry - entries.data()));
    // A routine that stops itself (or is stopped by one it started) is still
    // on the stack; Step destroys it once it has suspended.
    if (std::find(running.begin(), running.end(), id) == running.end())
        handle.destroy();
}

void RoutineScheduler::StopOwnedBy(const Behaviour& owner)
{
    std::vector<uint64_t> owned;
    for (const Entry& entry : entries)
        if (entry.owner == &owner)
            owned.push_back(entry.id);
    for (const uint64_t id : owned)
        Stop(id);
}

// The ids are taken first and each is looked up again before it runs: a
// routine may stop or start others while it runs, and a routine started in
// this pass waits for the next frame.
void RoutineScheduler::ResumeDue(double now, uint64_t frame)
{
    std::vector<uint64_t> ids;
    ids.reserve(entries.size());
    for (const Entry& entry : entries)
        ids.push_back(entry.id);
    for (const uint64_t id : ids) {
        Entry* entry = FindEntry(id);
        if (entry && IsDue(*entry, now, frame) && entry->owner->GetNode().ActiveInHierarchy())
            Step(*entry, now, frame);
    }
}

bool RoutineScheduler::IsDue(const Entry& entry, double now, uint64_t frame)
{
    const Routine::promise_type& promise = entry.handle.promise();
    switch (promise.wake) {
    case Routine::Wake::NextFrame:
        return frame > entry.suspendedFrame;
    case Routine::Wake::AfterSeconds:
        return now > entry.waitStart + promise.seconds;
    case Routine::Wake::Ready:
        break;
    }
    return true;
}

// The entry may move while the routine runs (it can start others), so only
// its id is trusted once the handle has been resumed.
bool RoutineScheduler::Step(Entry& entry, double now, uint64_t frame)
{
    const uint64_t id = entry.id;
    Routine::Handle handle = entry.handle;
    handle.promise().wake = Routine::Wake::Ready;
    running.push_back(id);
    handle.resume();
    running.pop_back();

    Entry* after = FindEntry(id);
    if (after && !handle.done()) {
        after->suspendedFrame = frame;
        after->waitStart = now;
        return true;
    }
    if (after)
        entries.erase(entries.begin() + (after - entries.data()));
    handle.destroy();
    return false;
}

// Entries are appended with rising ids and only ever erased, so they stay
// sorted by id.
RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id)
{
    const auto found
        = std::lower_bound(entries.begin(), entries.end(), id, [](const Entry& e, uint64_t key) { return e.id < key; });
    return found != entries.end() && found->id == id ? &*found : nullptr;
}

} // namespace engine
