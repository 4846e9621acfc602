/*
 * Drives coroutines on a Probe frame by frame and compares the frame numbers they record. The
 * routines append to the shared list frames, which the tests read after advancing time with
 * Frames(). Besides timing, this covers the ways a running routine can end and when one is
 * refused.
 */
#include "base/errors/Error.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

class Routines : public Testing::EngineTest {
protected:
    Routine EveryWait() {
        frames.push_back(Time::Frame());
        co_yield NextFrame{};
        frames.push_back(Time::Frame());
        co_yield EndOfFrame{};
        frames.push_back(Time::Frame());
        co_yield WaitSeconds{0};
        frames.push_back(Time::Frame());
        co_yield WaitSeconds{0.5f};
        frames.push_back(Time::Frame());
        co_yield RealWait(0.5f);
        frames.push_back(Time::Frame());
    }

    static Routine RealWait(float seconds) { co_yield WaitRealSeconds{seconds}; }

    Routine Repeat(std::function<void()> step) {
        while (true) {
            frames.push_back(Time::Frame());
            step();
            co_yield RealWait(0);
        }
    }

    std::vector<std::int64_t> frames;
};

TEST_F(Routines, EachWaitResumesInItsOwnFrame) {
    Time::SetScale(0.5f);
    const RoutineHandle handle = Probe::Create("a").StartRoutine(EveryWait());
    Frames(91);
    EXPECT_TRUE(handle);
    Frames();
    EXPECT_FALSE(handle);
    // The first step runs inside StartRoutine, in frame 0. At scale 0.5 the scaled half second
    // lasts a whole real one, 60 frames from 2 to 62, while the real half second ignores the scale
    // and takes 30, up to 92.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 1, 2, 62, 92));
}

TEST_F(Routines, ARoutineMayBeEndedFromInsideItself) {
    Scenes::Add("next", [] {});
    Ref<Probe> probe;
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },         [&] { probe->StopAllRoutines(); },
        [&] { Destroy(*probe); },       [&] { Destroy(probe->Owner()); },
        [&] { Scenes::Load("next"); },  [&] { probe->Owner().SetActive(false), probe->Owner().SetActive(true); },
        [&] { throw Error("broken"); },
    };
    for (const auto& ending : endings) {
        frames.clear();
        const auto captured = std::make_shared<int>();
        probe = Probe::Create("a");
        handle = probe->StartRoutine(Repeat([&, captured] {
            // The first pass runs before handle is assigned, so the ending waits for the second.
            if (frames.size() == 2) ending();
        }));
        Frames(3);
        EXPECT_EQ(frames.size(), 2u);
        EXPECT_FALSE(handle);
        // A count of 1 means that the routine's step function was destroyed along with its
        // captures.
        EXPECT_EQ(captured.use_count(), 1);
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Error: broken (in Probe)"));
}

TEST_F(Routines, ADisabledComponentRunsThemButAnInactiveObjectDoesNot) {
    Probe& probe = Probe::Create("a");
    probe.SetEnabled(false);
    EXPECT_TRUE(probe.StartRoutine(Repeat([] {})));
    Frames();
    probe.Owner().SetActive(false);
    EXPECT_FALSE(probe.StartRoutine(Repeat([] {})));
    Frames();
    // The 1 comes from the disabled component. No 2 follows, as an inactive object resumes
    // nothing, and the refused routine never took its first step.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Engine
