/*
 * Checks when coroutine routines resume, how they are stopped and what a pause does to them. A
 * Waiter's routines leave marks as they pass their waits, and the tests run an exact number of
 * frames or seconds and compare the marks. StartRoutine is given a name beside the routine, and
 * that name is what StopRoutines and runsOf go by. The scheduler's count of live runs shows that
 * nothing is left over.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/Probe.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

class Waiter final : public Component {
public:
    std::vector<std::string> marks;
    std::int64_t doneFrame = -1;

    Routine TwoSeconds() {
        marks.push_back("begin");
        co_await WaitSeconds(2.0f);
        doneFrame = world().time().frameCount;
        marks.push_back("end");
    }
    Routine RealOne() {
        co_await WaitRealSeconds(1.0f);
        marks.push_back("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await NextFrame();
        marks.push_back("frames");
    }
    // Stops all routines, itself included, while it is still running. Its code goes on to the next
    // co_await and must not be resumed there, so "never" is not reached.
    Routine StopsItself() {
        marks.push_back("before");
        StopAllRoutines();
        co_await NextFrame();
        marks.push_back("never");
    }
    int invoked = 0;
    void Ping() { ++invoked; }
    static void Describe(ClassBuilder<Waiter>& c) { c.op("Ping", &Waiter::Ping); }
};

TEST(Routines, FirstStepRunsAtOnceAndATwoSecondWaitEndsOnFrame120) {
    Harness h(HarnessOptions::Bare());
    auto& w = h.Create("w").AddComponent<Waiter>();
    w.StartRoutine("TwoSeconds", w.TwoSeconds());
    ASSERT_EQ(w.marks, std::vector<std::string>{"begin"});
    const auto startFrame = h.engine().time().frameCount;
    // Two seconds at 60 frames a second are 120 frames: after 119 there is still only "begin", and
    // the next frame ends the wait.
    h.RunFrames(119);
    EXPECT_EQ(w.marks.size(), 1u);
    h.RunFrames(1);
    EXPECT_EQ(w.doneFrame, startFrame + 120);
}

TEST(Routines, StopByNameEndsEveryRunOfThatNameOnly) {
    Harness h(HarnessOptions::Bare());
    auto& w = h.Create("w").AddComponent<Waiter>();
    for (int i = 0; i < 3; ++i) w.StartRoutine("TwoSeconds", w.TwoSeconds());
    w.StartRoutine("Frames", w.Frames(3));
    EXPECT_EQ(h.engine().scheduler().runsOf(w, "TwoSeconds"), 3u);
    w.StopRoutines("TwoSeconds");
    // Longer than the two-second wait, so a run that had escaped the stop would have left its
    // "end" by now.
    h.RunSeconds(3);
    EXPECT_EQ(std::count(w.marks.begin(), w.marks.end(), "end"), 0);
    EXPECT_EQ(std::count(w.marks.begin(), w.marks.end(), "frames"), 1);
}

TEST(Routines, OverlappingRunsAllFinish) {
    Harness h(HarnessOptions::Bare());
    auto& w = h.Create("w").AddComponent<Waiter>();
    for (int i = 0; i < 5; ++i) {
        w.StartRoutine("TwoSeconds", w.TwoSeconds());
        h.RunFrames(1);
    }
    // The five runs start one frame apart, and 2.2 s from here is enough for the last of them to
    // end its two seconds.
    h.RunSeconds(2.2);
    EXPECT_EQ(std::count(w.marks.begin(), w.marks.end(), "end"), 5);
    EXPECT_EQ(h.engine().scheduler().liveRuns(), 0u);
}

TEST(Routines, PauseStopsGameTimeWaitsButNotRealTimeWaits) {
    Harness h(HarnessOptions::Bare());
    h.engine().mutableRegistry().Add<Waiter>("Waiter");  // delayed calls find Ping by name
    auto& w = h.Create("w").AddComponent<Waiter>();
    w.StartRoutine("TwoSeconds", w.TwoSeconds());
    w.StartRoutine("RealOne", w.RealOne());
    w.Invoke("Ping", 0.5f);
    h.engine().setTimeScale(0);
    // With the time scale at 0, five real seconds pass but no game time: the one-second real wait
    // ends, while the two-second wait and the Ping due at 0.5 s stand still. Both then finish
    // within the 2.1 s after the pause.
    h.RunSeconds(5);
    EXPECT_EQ(w.marks, (std::vector<std::string>{"begin", "real"}));
    EXPECT_EQ(w.invoked, 0);
    EXPECT_EQ(h.engine().time().deltaTime, 0.0f);
    h.engine().setTimeScale(1);
    h.RunSeconds(2.1);
    EXPECT_EQ(w.marks.back(), "end");
    EXPECT_EQ(w.invoked, 1);
}

TEST(Routines, ARoutineMayStopItselfInItsFirstStep) {
    Harness h(HarnessOptions::Bare());
    auto& w = h.Create("w").AddComponent<Waiter>();
    w.StartRoutine("StopsItself", w.StopsItself());
    h.RunFrames(3);
    EXPECT_EQ(w.marks, std::vector<std::string>{"before"});
    EXPECT_EQ(h.engine().scheduler().liveRuns(), 0u);
}

TEST(Routines, RunsEndWithTheirObject) {
    Harness h(HarnessOptions::Bare());
    GameObject& o = h.Create("w");
    auto& w = o.AddComponent<Waiter>();
    w.StartRoutine("TwoSeconds", w.TwoSeconds());
    w.Invoke("Ping", 1.0f);
    h.engine().Destroy(o);
    // The object goes in the first frame, before the call due at 1 s or the wait of 2 s. From then
    // on w refers to a removed component, so only the scheduler is asked.
    h.RunSeconds(3);
    EXPECT_EQ(h.engine().scheduler().liveRuns(), 0u);
}

TEST(Routines, NextFrameWaitsForTheFollowingFrame) {
    Harness h(HarnessOptions::Bare());
    auto& w = h.Create("w").AddComponent<Waiter>();
    // The first step runs up to the first co_await at once. Frame 1 resumes it into the second
    // wait, and frame 2 leaves the mark.
    w.StartRoutine("Frames", w.Frames(2));
    h.RunFrames(1);
    EXPECT_TRUE(w.marks.empty());
    h.RunFrames(1);
    EXPECT_EQ(w.marks, std::vector<std::string>{"frames"});
}

}  // namespace
}  // namespace lumbre::test
