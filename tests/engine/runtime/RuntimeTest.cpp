/*
 * Steps the runtime by hand on a clock that moves when told to, and checks the order of a frame's
 * phases, pausing, quitting, pool work and what a new run forgets. A subsystem and probes write
 * words into one shared trace, so the order of unrelated parts can be compared as a single string.
 * Log rendering is tested on its own, without a runtime.
 */
#include "base/errors/Error.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/ThreadPool.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Probe.h"

namespace Engine {
namespace {

using Frame = Testing::EngineTest;
using Application::PauseReason;

struct Tracer : Subsystem {
    static void Note(const char* word) { RunState<Probe::Trace>().text += word; }
    void OnInput() override { Note("input "); }
    // A question mark in the trace would mean that a physics step saw the frame's time step
    // instead of the fixed one.
    void OnPhysicsStep() override { Note(Time::Delta() == Time::kPhysicsStep ? "physics " : "? "); }
    void OnPointer() override { Note("pointer "); }
    void OnAnimate() override { Note("animate "); }
    void OnDraw() override { Note("draw "); }
};

TEST_F(Frame, RunsInOrderAndOnlyInputAndDrawingWhilePaused) {
    // Asking for the tracer's run state is what brings it into the run. The trace is emptied
    // afterwards, so that the probe's creation hooks do not count.
    RunState<Tracer>();
    Probe::Create("a");
    Probe::TakeTrace();
    Application::Post([] { Tracer::Note("posted "); });
    clock->Advance(0.045);
    runtime->Step();
    // The 0.045 s hold two physics steps, and what is left over does not make a third.
    EXPECT_EQ(Probe::TakeTrace(), "input posted a.start physics physics pointer a.frame animate draw ");

    Application::PauseChanged().Add([](bool paused) { Tracer::Note(paused ? "paused " : "resumed "); });
    Application::SetPaused(PauseReason::Minimised, true);
    // Two reasons hold the pause, so lifting one of them below must not resume the game.
    Application::SetPaused(PauseReason::Covered, true);
    Frames();
    Application::SetPaused(PauseReason::Covered, false);
    Frames();
    // The listener hears of the pause within the next frame, after input, and not from inside
    // SetPaused. It hears once, although two reasons were given.
    EXPECT_EQ(Probe::TakeTrace(), "input paused pointer draw input pointer draw ");
    // Game time stands still while paused, whereas real time runs on for both frames.
    EXPECT_NEAR(Time::Now(), 0.045, 1e-9);
    EXPECT_NEAR(Time::Real(), 0.045 + 2 * kFrame, 1e-9);

    Application::SetPaused(PauseReason::Minimised, false);
    clock->Advance(3600);
    runtime->Step();
    EXPECT_THAT(Probe::TakeTrace(), testing::StartsWith("input resumed "));
    // An hour away must not be played through in one go, so the frame's step is capped. The trace
    // is compared by its beginning, as the number of physics steps does not matter here.
    EXPECT_EQ(Time::Delta(), Time::kLongestFrame);
}

TEST_F(Frame, RunKeepsTheTargetRateUntilTheQuit) {
    Time::SetTargetFrameRate(90);
    int quits = 0;
    Application::Quitting().Add([&] { ++quits; });
    Probe::Create("a").on["frame"] = [] {
        if (Time::Frame() == 89) Application::Quit();
    };
    runtime->Run();
    // Ninety frames of 1/90 s make one second, with frame 89 the last of them.
    EXPECT_NEAR(Time::Real(), 1, 1e-9);
    // A frame asked for after the quit must neither announce it again nor count on.
    Frames();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Time::Frame(), 89);
}

TEST_F(Frame, ThreadPoolWorkWaitsForTheNextFrameOnAManualClockAndRunsThereInTurn) {
    std::vector<int> results, expected;
    for (int i = 0; i < 100; ++i) {
        // The result goes back through a post from inside the work, and one frame is enough for
        // both. The index is captured by value because the loop variable is gone by the time the
        // work runs.
        ThreadPool::Run([&, i] { Application::Post([&, i] { results.push_back(i); }); });
        expected.push_back(i);
    }
    // An exception from pool work must end up in the log as one error and leave the other work
    // alone.
    ThreadPool::Run([] { throw IoError("broken"); });
    Frames();
    EXPECT_EQ(results, expected);
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    // Paused frames hold it too, and a kill before the next running frame cuts off all of it, however the threads
    // were scheduled.
    std::atomic<int> begun = 0;
    Application::SetPaused(PauseReason::Minimised, true);
    for (int i = 0; i < 100; ++i) ThreadPool::Run([&] { ++begun; });
    Seconds(2);
    // The restart comes while the work is still held back, so it has to be dropped and not
    // finished on the way out.
    Restart();
    EXPECT_EQ(begun, 0);
}

TEST_F(Frame, ANewRunStartsWithNewStateAndASeedGivesOneSequence) {
    RunState<Probe::Trace>().text = "old";
    Random::Seed(7);
    const int drawn = Random::Range(INT_MIN, INT_MAX);
    Restart();
    EXPECT_EQ(Probe::TakeTrace(), "");
    Random::Seed(7);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), drawn);
    // A second draw that differs shows that the generator moves on and does not repeat its first
    // number.
    EXPECT_NE(Random::Range(INT_MIN, INT_MAX), drawn);
}

TEST_F(Frame, AnUnusableDataFolderIsRefusedWithTheReason) {
    // A plain file takes the place of the folder. The fixture's runtime is given up first, so that
    // the refused one is not built beside it, and Restart sets one up again.
    WriteResource("file", "");
    runtime.reset();
    EXPECT_THAT([&] { Runtime({.dataFolder = resourceFolder / "file"}); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("Not a directory")));
    Restart();
}

TEST(Log, RendersOrStripsTagsAndKeepsEscapeCodesOut) {
    const Log::Entry entry{Log::Level::Warning, "a <b>b</b> <color=red>c</color> 1 < 2 \x1b[2J"};
    // The lone "<" before 2 opens no tag and stays, while the escape byte becomes a question mark,
    // so logged text cannot steer the terminal.
    EXPECT_EQ(Log::Render(entry, false), "warning: a b c 1 < 2 ?[2J");
    EXPECT_THAT(Log::Render(entry, true), testing::HasSubstr("\x1b[1mb\x1b[22m"));
}

}  // namespace
}  // namespace Engine
