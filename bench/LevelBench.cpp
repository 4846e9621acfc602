#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/wiring/Wiring.h"
#include "content/scenes/GameScenes.h"
#include "engine/canvas/pointer/Raycast.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/Frame.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/road/Block.h"
#include "rewards/sdk/Tovarin.h"
#include "sandbox/web/SandboxTransport.h"
#include "support/Driver.h"
#include "support/SandboxWeb.h"
#include "support/TestRun.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr double kFrameBudget = 1000 * TestRun::kFrame;
constexpr int kMostDrawCalls = 60;
/// Before the kick, when only the kick is timed.
constexpr int kRunUpStride = 4;

/// On the wall clock: the software renderer draws on several threads.
template <class Work>
double Elapsed(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

/// The shipped game at 540x960, on its first start screen with the player's consent given.
class ShippedGame : public TestRun, public LevelView {
public:
    /// Of each frame, in milliseconds, from the first tap to the kick's result.
    struct Timings {
        /// On the wall clock.
        std::vector<double> whole;
        /// The main thread's processor time.
        std::vector<double> withoutDrawing;
        int drawCalls = 0;
        /// In game time.
        double kickedAt = 0;
    };

    ShippedGame() {
        Wiring::Install();
        web_.Connect();
        Screen::SetSize(540, 960);
        // As given on an earlier start, so that no consent window waits for a tick and a tap.
        Preferences::SetInt("privacy_policy_accepted", 1);
        Load(1);
        Seconds(5);
        DrawFrame();
    }

    /// Two frames: the scene is replaced at the end of one, and builds its road in the next.
    void Load(int number) {
        Preferences::SetInt("current_level", number);
        Scenes::Load(kLevelScene);
        Frames(2);
        Refresh();
    }

    /// Draws and times one frame in every `stride`, or only from the kick on. A run that is lost is begun again; the
    /// frames of all count.
    Timings Play(int number, int stride = 1, bool fromKick = false) {
        Timings timings;
        Driver driver;
        Load(number);
        for (int frame = 0; !finish->IsFinishDone(); ++frame) {
            if (level->IsLose()) Load(number);
            driver.Act();
            // What the game asks of the processor, which other programs on the machine don't stretch.
            const double startedWork = ThreadMilliseconds();
            const double step = Elapsed([&] { Frames(); });
            const double work = ThreadMilliseconds() - startedWork;
            if (fromKick && !finish->IsFinish()) {
                // Untimed, so that the first timed frames draw what was drawn before.
                if (frame % kRunUpStride == 0) DrawFrame();
                continue;
            }
            if (fromKick && timings.whole.empty()) timings.kickedAt = Time::Now();
            if (frame % stride != 0) continue;
            const double drawing =
                Elapsed([&] { timings.drawCalls = std::max(timings.drawCalls, DrawFrame().drawCalls); });
            timings.withoutDrawing.push_back(work);
            timings.whole.push_back(step + drawing);
        }
        return timings;
    }

private:
    SandboxWeb web_{clock};
};

/// The argument is the level.
void PlayLevel(benchmark::State& state) {
    for (auto _ : state) {
        ShippedGame game;
        const ShippedGame::Timings timings = game.Play(static_cast<int>(state.range(0)));
        state.counters["blocks"] = game.StackSize();
        state.counters["draw calls"] = timings.drawCalls;
        state.counters["median ms"] = Percentile(timings.whole, 50);
        state.counters["p99 ms"] = Percentile(timings.whole, 99);
        state.counters["undrawn mean share"] = Mean(timings.withoutDrawing) / kFrameBudget;
        state.counters["undrawn p99 share"] = Percentile(timings.withoutDrawing, 99) / kFrameBudget;
        if (timings.drawCalls > kMostDrawCalls) state.SkipWithError("A frame takes too many draw calls");
    }
}
BENCHMARK(PlayLevel)->Arg(1)->Arg(10)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1);

/// The frames from the kick to the result, drawn, and the game time that the kicked tower takes to rest. The argument
/// is the level.
void KickOfLevel(benchmark::State& state) {
    for (auto _ : state) {
        ShippedGame game;
        const ShippedGame::Timings timings = game.Play(static_cast<int>(state.range(0)), 1, true);
        state.counters["blocks"] = game.StackSize();
        state.counters["rest s"] = Time::Now() - timings.kickedAt;
        // The outcome, which must not depend on how cheaply the blocks came to rest.
        state.counters["multiplier"] = game.finish->MaxFinishScore();
        state.counters["lead x"] = game.finish->LeadBlock()->GetTransform().Position().x;
        state.counters["median ms"] = Percentile(timings.whole, 50);
        state.counters["p99 ms"] = Percentile(timings.whole, 99);
        state.counters["undrawn mean share"] = Mean(timings.withoutDrawing) / kFrameBudget;
        state.counters["undrawn p99 share"] = Percentile(timings.withoutDrawing, 99) / kFrameBudget;
    }
}
BENCHMARK(KickOfLevel)->Arg(10)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1);

void LateLevelOverFirst(benchmark::State& state) {
    constexpr int kStride = 7;
    for (auto _ : state) {
        ShippedGame game;
        const double first = Mean(game.Play(1, kStride).whole);
        const ShippedGame::Timings late = game.Play(200, kStride);
        state.counters["blocks"] = game.StackSize();
        state.counters["200 over 1"] = Mean(late.whole) / first;
        state.counters["p99 ms"] = Percentile(late.whole, 99);
        if (Mean(late.whole) > 2 * first) state.SkipWithError("A long road makes a frame dearer");
    }
}
BENCHMARK(LateLevelOverFirst)->Unit(benchmark::kSecond)->Iterations(1);

/// With the end of the level before it. The argument is the level.
void BuildLevel(benchmark::State& state) {
    ShippedGame game;
    std::vector<double> loads;
    for (auto _ : state) loads.push_back(Elapsed([&] { game.Load(static_cast<int>(state.range(0))); }));
    state.counters["frames"] = Percentile(loads, 50) / kFrameBudget;
}
BENCHMARK(BuildLevel)->Arg(49)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(10);

/// A figure of this process's memory from the kernel, in megabytes.
double Megabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name + ":") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Run it alone: the peak is the process's.
void MemoryOverLevelLoads(benchmark::State& state) {
    for (auto _ : state) {
        ShippedGame game;
        game.Play(1, 30);
        double afterTen = 0;
        for (int load = 1; load <= 200; ++load) {
            game.Load(1);
            game.Seconds(1);
            game.log.Clear();
            DrawFrame();
            if (load == 10) afterTen = Megabytes("VmRSS");
        }
        state.counters["200 over 10"] = Megabytes("VmRSS") / afterTen;
        state.counters["peak MB"] = Megabytes("VmHWM");
    }
}
BENCHMARK(MemoryOverLevelLoads)->Unit(benchmark::kSecond)->Iterations(1);

/// A returning player's start, on the real clock, as the game's `main` goes about it. The argument says whether it is
/// offline. Run each alone: only the first start of a process pays for the graphics driver.
void StartUp(benchmark::State& state) {
    const auto launch = [](bool offline) {
        Wiring::Install();
        Sandbox::ConnectToSandbox("", offline);
        Scenes::Load(Content::kLoadingScene);
    };
    TestRun earlier;
    Preferences::SetInt("privacy_policy_accepted", 1);
    launch(false);
    earlier.Seconds(5);
    Preferences::Save();
    earlier.runtime.reset();

    for (auto _ : state) {
        std::optional<Runtime> runtime;
        const double firstFrame = Elapsed([&] {
            runtime.emplace(RuntimeOptions{.dataFolder = earlier.dataFolder.Path()});
            launch(state.range(0) != 0);
            Display::Open({.title = "Start-up"});
            // The loading scene is built at the end of the first frame, and drawn in the second.
            runtime->Tick();
            runtime->Tick();
        });
        const double rest = Elapsed([&] {
            const auto hasFadedIn = [] { return !RaycastCanvases(Driver::FreeSpot()); };
            while (!Scenes::Find<LevelController>() || !hasFadedIn() || !TovarinSDK::Tovarin::Initialized())
                runtime->Tick();
        });
        state.counters["first frame ms"] = firstFrame;
        state.counters["playable ms"] = firstFrame + rest;
    }
}
BENCHMARK(StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Testing
