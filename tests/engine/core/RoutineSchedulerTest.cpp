#include "engine/core/RoutineScheduler.h"

#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing_support::Log;
using testing_support::Probe;

// Writes "<name> gone" when the routine's frame is destroyed, so the tests
// see when a finished or stopped routine is cleaned up.
struct FrameSentinel {
    Log* lines;
    std::string name;
    ~FrameSentinel() { lines->push_back(name + " gone"); }
};

// Logs "<name>0", "<name>1", ... one step a frame, then "<name>!".
Routine Steps(Log* lines, std::string name, int frames)
{
    FrameSentinel sentinel { lines, name };
    for (int i = 0; i < frames; ++i) {
        lines->push_back(name + std::to_string(i));
        co_await WaitFrame {};
    }
    lines->push_back(name + "!");
}

// "c0-", "c1-", ... (built by appending: g++ 12 warns falsely about
// prepending a literal to a temporary string).
std::string ChildName(int i) { return std::string("c").append(std::to_string(i)).append("-"); }

// A scheduler on its own, driven frame by frame with a 1/60 s clock that is
// computed from the frame number, not summed, so that the early frames' times
// add up exactly (15 / 60.0 is 0.25) and a wait's last frame is plain to see.
// The owners are behaviours on real nodes.
class RoutineSchedulerTest : public testing_support::SceneTest {
protected:
    double Now() const { return double(frame) / 60.0; }
    uint64_t Start(Probe& owner, Routine routine) { return scheduler.Start(owner, std::move(routine), Now(), frame); }
    // One frame: the lines lines written in it.
    Log RunFrame()
    {
        lines.clear();
        ++frame;
        scheduler.ResumeDue(Now(), frame);
        return lines;
    }

    Routine StopsThenStarts(const uint64_t* victim)
    {
        co_await WaitFrame {};
        scheduler.Stop(*victim);
        lines.push_back("stopped");
        Start(*owner, Steps(&lines, "c", 1));
    }
    Routine StopsItsOwnersRoutines()
    {
        FrameSentinel sentinel { &lines, "q" };
        co_await WaitFrame {};
        scheduler.StopOwnedBy(*owner);
        lines.push_back("q still running");
        co_await WaitFrame {};
        lines.push_back("q resumed after stopping");
    }
    Routine StartsChildren(int count)
    {
        lines.push_back("p0");
        for (int i = 0; i < count; ++i)
            Start(*owner, Steps(&lines, ChildName(i), 1));
        lines.push_back("p1");
        co_await WaitFrame {};
        lines.push_back("p!");
    }

    Log lines; // before the scheduler: routines still waiting at the end write into it as they go
    RoutineScheduler scheduler;
    Probe* owner = &AddProbe("owner");
    uint64_t frame = 0;
};

TEST_F(RoutineSchedulerTest, FirstStepRunsAtOnceAndEachFrameWaitTakesOneFrame)
{
    Start(*owner, Steps(&lines, "a", 2));
    Start(*owner, Steps(&lines, "b", 1));
    Start(*owner, Steps(&lines, "n", 0));
    EXPECT_EQ(lines, (Log { "a0", "b0", "n!", "n gone" }));
    EXPECT_EQ(scheduler.Count(), 2u);

    // Resuming again within the frame that started them does nothing.
    lines.clear();
    scheduler.ResumeDue(Now(), frame);
    EXPECT_EQ(lines, Log {});

    EXPECT_EQ(RunFrame(), (Log { "a1", "b!", "b gone" }));
    EXPECT_EQ(RunFrame(), (Log { "a!", "a gone" }));
    EXPECT_EQ(RunFrame(), Log {});
    EXPECT_EQ(scheduler.Count(), 0u);
}

struct SecondsCase {
    const char* name;
    int framesBefore; // frame waits before the timed wait begins
    double seconds;
    int endsAfter; // frames after the start
    friend void PrintTo(const SecondsCase& c, std::ostream* out) { *out << c.name; }
};

class WaitSecondsTest : public RoutineSchedulerTest, public testing::WithParamInterface<SecondsCase> {
protected:
    static Routine FramesThenSeconds(Log* lines, int frames, double seconds)
    {
        for (int i = 0; i < frames; ++i)
            co_await WaitFrame {};
        co_await WaitSeconds { seconds };
        lines->push_back("done");
    }
};

// At 60 frames a second, a 0.25 s wait begun in frame F is over in frame
// F + 15 exactly, so it ends in F + 16, the first frame strictly past it.
// The wait counts from the frame it began in, not from the routine's start.
TEST_P(WaitSecondsTest, EndsInTheFirstFrameStrictlyPastTheWait)
{
    const auto [name, framesBefore, seconds, endsAfter] = GetParam();
    const uint64_t startFrame = frame;
    Start(*owner, FramesThenSeconds(&lines, framesBefore, seconds));
    while (scheduler.Count() > 0 && frame < startFrame + 200)
        RunFrame();
    EXPECT_EQ(lines, Log { "done" });
    EXPECT_EQ(frame - startFrame, uint64_t(endsAfter));
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitSecondsTest,
    testing::Values(SecondsCase { "quarter", 0, 0.25, 16 }, SecondsCase { "quarter_after_a_frame", 1, 0.25, 17 },
        SecondsCase { "quarter_after_three_frames", 3, 0.25, 19 }, SecondsCase { "half", 0, 0.5, 31 },
        SecondsCase { "one_frame_long", 0, 1.0 / 60.0, 2 }, SecondsCase { "zero", 0, 0.0, 1 }));

// The routine started in the stopped one's place may even reuse its memory;
// it must neither be mistaken for it nor run twice in its first frame.
TEST_F(RoutineSchedulerTest, RoutineStoppedByAnEarlierOneInTheSameFrameDoesNotRun)
{
    uint64_t victim = 0;
    Start(*owner, StopsThenStarts(&victim));
    victim = Start(*owner, Steps(&lines, "b", 3));
    lines.clear();

    EXPECT_EQ(RunFrame(), (Log { "b gone", "stopped", "c0" }));
    EXPECT_EQ(RunFrame(), (Log { "c!", "c gone" }));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, RoutineThatStopsItselfFinishesItsStepAndIsThenDestroyed)
{
    Start(*owner, StopsItsOwnersRoutines());
    Start(*owner, Steps(&lines, "b", 3));
    lines.clear();

    EXPECT_EQ(RunFrame(), (Log { "b gone", "q still running", "q gone" }));
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_EQ(RunFrame(), Log {});
}

// Children begin inside their parent's step; from the next frame on every
// routine resumes in start order, the parent first.
TEST_F(RoutineSchedulerTest, RoutinesStartedByARoutineRunTheirFirstStepInsideIt)
{
    constexpr int CHILDREN = 8; // enough to make the scheduler's list grow while the parent runs
    Log first { "p0" };
    Log next { "p!" };
    for (int i = 0; i < CHILDREN; ++i) {
        const std::string name = ChildName(i);
        first.push_back(name + "0");
        next.insert(next.end(), { name + "!", name + " gone" });
    }
    first.push_back("p1");

    Start(*owner, StartsChildren(CHILDREN));
    EXPECT_EQ(lines, first);
    EXPECT_EQ(scheduler.Count(), size_t(CHILDREN + 1));
    EXPECT_EQ(RunFrame(), next);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StoppingAnOwnerEndsOnlyItsRoutines)
{
    Probe& other = AddProbe("other");
    Start(*owner, Steps(&lines, "a", 3));
    Start(other, Steps(&lines, "b", 3));
    Start(*owner, Steps(&lines, "c", 3));
    lines.clear();

    scheduler.StopOwnedBy(*owner);
    EXPECT_EQ(lines, (Log { "a gone", "c gone" }));
    EXPECT_EQ(RunFrame(), Log { "b1" });
}

TEST_F(RoutineSchedulerTest, StopByIdEndsThatRoutineOnceAndIgnoresUnknownIds)
{
    const uint64_t a = Start(*owner, Steps(&lines, "a", 3));
    Start(*owner, Steps(&lines, "b", 3));
    lines.clear();

    scheduler.Stop(a);
    scheduler.Stop(a);
    scheduler.Stop(12345);
    EXPECT_EQ(lines, Log { "a gone" });
    EXPECT_EQ(RunFrame(), Log { "b1" });
}

// A routine on a node under an inactive parent waits, however long; once the
// parent is active again it goes on from where it was.
TEST_F(RoutineSchedulerTest, RoutinesPauseWhileTheirNodeIsInactiveInTheHierarchy)
{
    Node* parent = scene.CreateNode("panel");
    Probe& child = AddProbe("button", parent);
    Start(child, Steps(&lines, "a", 2));
    Start(*owner, Steps(&lines, "b", 2));
    parent->SetActive(false);

    EXPECT_EQ(RunFrame(), Log { "b1" });
    EXPECT_EQ(RunFrame(), (Log { "b!", "b gone" }));
    parent->SetActive(true);
    EXPECT_EQ(RunFrame(), Log { "a1" });
}

TEST_F(RoutineSchedulerTest, DestroyingTheSchedulerDestroysWaitingRoutines)
{
    {
        RoutineScheduler local;
        local.Start(*owner, Steps(&lines, "a", 3), Now(), frame);
        lines.clear();
    }
    EXPECT_EQ(lines, Log { "a gone" });
}

} // namespace
} // namespace engine
