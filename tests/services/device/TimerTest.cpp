/*
 * Checks the timer, the routine runner and the server clock against frames that the test steps by
 * hand. Waits return promises that settle while a frame is processed, never inside the call that
 * asks for them, and callbacks run on the main thread even when another thread asked. Most tests
 * therefore start some waits, run a known number of frames or seconds, and look at which promises
 * have settled and in what order. The last two tests cover routines and the published time.
 */
#include <atomic>
#include <thread>

#include "DeviceTest.h"
#include "core/services/device/ICoroutineManager.h"
#include "core/services/device/IServerTime.h"
#include "core/services/device/ITimer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"

namespace VantorFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TimerTest : public DeviceTest {
protected:
    TimerTest() {
        Boot();
        Frames(2);
    }

    static ITimer& Timer() { return *App().Timer(); }
    // The text is captured by value, because the callback runs frames later, when the argument is
    // long gone.
    auto Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
};

TEST_F(TimerTest, GameTimeWaitsStandStillWithTheTimeScaleAndRealOnesDoNot) {
    Time::SetScale(0);
    const IPromise<> scaled = Timer().WaitFor(1);
    const IPromise<> real = Timer().WaitForUnscaled(1);
    // Real time reaches 0.9 and then 1.1 s, passing the limit of 1 between the two checks. At
    // scale 2 the other wait gets 0.9 and then 1.1 s of game time, having gained nothing while the
    // scale was 0.
    Seconds(0.9);
    EXPECT_TRUE(real.IsPending());
    Seconds(0.2);
    EXPECT_FALSE(real.IsPending());

    Time::SetScale(2);
    Seconds(0.45);
    EXPECT_TRUE(scaled.IsPending());
    Seconds(0.1);
    EXPECT_FALSE(scaled.IsPending());
}

TEST_F(TimerTest, NothingResolvesBeforeTheDrainWhichAlsoRunsWhatItQueues) {
    Timer().OnUpdate.Add(Note("update"));
    Timer().WaitForNextFrame().Done(Note("end of frame"));
    // The inner wait is queued while the queue is being drained, and it still runs in the same
    // frame.
    Timer().WaitForMainThread().Done([this] { Timer().WaitForMainThread().Done(Note("nested")); });
    Timer().WaitUntil([] { return true; }).Done(Note("already true"));
    // The first frame leaves four notes, which is not enough. In the second, the update adds the
    // fifth, so the condition holds when it is polled.
    Timer().WaitUntil([this] { return notes.size() > 4; }).Done(Note("polled"));
    EXPECT_THAT(notes, testing::IsEmpty());

    Frames();
    EXPECT_THAT(notes, ElementsAre("update", "already true", "nested", "end of frame"));
    Frames();
    EXPECT_EQ(notes.back(), "polled");
}

TEST_F(TimerTest, EvaluateGoesFromExactlyZeroToExactlyOne) {
    const auto fractionsOver = [this](float duration) {
        std::vector<float> fractions;
        Await(Timer().Evaluate(duration, [&](float t) { fractions.push_back(t); }));
        return fractions;
    };
    // One frame is 1 / 2.5 = 0.4 of the duration and two are 0.8. The third would be 1.2 and is
    // cut to exactly 1.
    EXPECT_THAT(fractionsOver(2.5 * kFrame),
                ElementsAre(0, testing::FloatNear(0.4, 1e-3), testing::FloatNear(0.8, 1e-3), 1));
    EXPECT_THAT(fractionsOver(0), ElementsAre(0, 1));
    EXPECT_THAT(fractionsOver(-1), ElementsAre(0, 1));
    Time::SetScale(0);
    // A duration of zero needs no time to pass, so it completes even while game time stands still.
    EXPECT_THAT(fractionsOver(0), ElementsAre(0, 1));
}

TEST_F(TimerTest, OnlyARunningWaitCanBeCancelledAndItThenNeverSettles) {
    const IPromise<> running = Timer().WaitFor(1);
    const IPromise<> finished = Timer().WaitForNextFrame();
    // A wait that was just asked for does not count as running until a frame has taken it up, so
    // this cancel fails and the same one succeeds after Frames().
    EXPECT_FALSE(Timer().Cancel(running));
    Frames();
    EXPECT_FALSE(Timer().Cancel(finished));
    EXPECT_FALSE(Timer().Cancel({}));
    EXPECT_FALSE(Timer().Cancel(Promise<>::Create()));
    EXPECT_TRUE(Timer().Cancel(running));
    EXPECT_FALSE(Timer().Cancel(running));

    // Declared before it is assigned, because the callback captures it by reference and needs the
    // finished promise when a later frame calls it.
    IPromise<> cancelsItself;
    cancelsItself = Timer().Evaluate(0, [&](float) { Timer().Cancel(cancelsItself); });
    Seconds(2);
    EXPECT_TRUE(running.IsPending());
    EXPECT_TRUE(cancelsItself.IsPending());
}

TEST_F(TimerTest, WhatIsQueuedBehindAnErrorRunsInTheNextFrame) {
    Timer().WaitForMainThread().Done([] { throw Error("broken callback"); });
    // The exception ends the drain for this frame. What was queued behind it is kept and runs in
    // the next frame, and the error is logged once.
    const IPromise<> behind = Timer().WaitForMainThread();
    Frames();
    EXPECT_TRUE(behind.IsPending());
    Frames();
    EXPECT_FALSE(behind.IsPending());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken callback")));
}

TEST_F(TimerTest, WaitsAskedForByOtherThreadsContinueOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    ITimer& timer = Timer();
    std::atomic<int> asking = kThreads;
    // There is no lock around this list, since every callback that writes to it is expected on the
    // main thread.
    std::vector<std::thread::id> ranOn;
    const auto record = [&] { ranOn.push_back(std::this_thread::get_id()); };
    {
        // Leaving the block joins the threads, so all requests have been made before the final
        // frames run.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&] {
                for (int round = 0; round < kRounds; ++round) {
                    timer.WaitForNextFrame().Then().Done(record);
                    timer.WaitForMainThread().Done([&] { timer.WaitFor(0).Done(record); });
                }
                // The main thread has won the race by the time this callback is added.
                const IPromise<> early = timer.WaitForMainThread();
                while (early.IsPending()) std::this_thread::yield();
                // The promise has already settled, so this callback could run at once on the
                // worker thread. It has to be passed to the main thread instead.
                early.Done(record);
                // The count drops last, after everything was queued, because the main thread steps
                // frames just as long as it is above zero, and the workers need those frames to
                // get past their wait.
                --asking;
            });
        }
        while (asking > 0) Frames();
    }
    // A nested wait needs more than one frame to finish, so a few more let the last callbacks
    // through. The total is 4 * (2 * 200 + 1) = 1604.
    Frames(4);
    EXPECT_EQ(ranOn.size(), kThreads * (2 * kRounds + 1u));
    EXPECT_THAT(ranOn, testing::Each(std::this_thread::get_id()));
}

Routine CountFrames(int* count) {
    // The count rises when the routine is resumed, not when it starts, so it equals the number of
    // frames passed. The loop has no end of its own and has to be stopped from outside.
    for (;; ++*count) co_yield NextFrame{};
}

TEST_F(TimerTest, TheRoutineRunnerStopsOnlyTheRoutineThatAHandleNames) {
    int first = 0;
    int second = 0;
    RoutineHandle current;
    ICoroutineManager& runner = *App().Coroutine();
    // Stopping an empty handle does nothing.
    runner.Stop(current);
    runner.Begin(CountFrames(&first), current);
    // Reusing the handle makes it name the second routine. The first goes on without one, so it
    // counts 2 + 3 = 5 frames while the second stops at 2.
    runner.Begin(CountFrames(&second), current);
    Frames(2);
    runner.Stop(current);
    Frames(3);
    EXPECT_FALSE(current);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 2);
}

TEST_F(TimerTest, TheClockPublishesEachSecondOnceAndFollowsTheDevicesDate) {
    IServerTime& time = *App().ServerTime();
    const std::int64_t start = time.Now().Value();
    EXPECT_EQ(start, clock->UtcNow().ToUnixSeconds());
    EXPECT_EQ(Await(time.GetNow()).ToUnixSeconds(), start);

    std::vector<std::int64_t> offsets;
    time.Now().OnValueChanged.Add([&](std::int64_t now) { offsets.push_back(now - start); });
    Seconds(2);
    // Two seconds forward and 100 back put the clock at start - 98. The change is seen without
    // another frame, 98 seconds are left until start, and start - 99 has already passed, so it
    // gives 0 and not -1.
    clock->ShiftDate(-100);
    EXPECT_EQ(time.GetSecondsLeft(start), 98);
    EXPECT_EQ(time.GetSecondsLeft(start - 99), 0);
    EXPECT_THAT(offsets, ElementsAre(1, 2, -98));
}

}  // namespace
}  // namespace VantorFramework
