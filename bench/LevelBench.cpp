#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/wiring/Wiring.h"
#include "engine/input/Screen.h"
#include "engine/render/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "support/Driver.h"
#include "support/SandboxWeb.h"
#include "support/User.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr double kFrameBudget = 1000 * TestRun::kFrame;
constexpr int kMostDrawCalls = 60;

/// On the wall clock: the software renderer draws on several threads.
template <class Work>
double Elapsed(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
        std::vector<double> whole;
        std::vector<double> withoutDrawing;
        int drawCalls = 0;
    };

    ShippedGame() {
        Wiring::Install();
        web_.Connect();
        Screen::SetSize(540, 960);
        Load(1);
        for (int second = 0; second < 5; ++second) {
            Seconds(1);
            if (const SceneObject* accept = Scenes::FindByName("Accept")) User{*this}.Tap(*accept);
        }
        DrawFrame();
    }

    /// Two frames: the scene is replaced at the end of one, and builds its road in the next.
    void Load(int number) {
        Preferences::SetInt("current_level", number);
        Scenes::Load(kLevelScene);
        Frames(2);
        Refresh();
    }

    /// Draws and times one frame in every `stride`. A run that is lost is begun again; the frames of all count.
    Timings Play(int number, int stride = 1) {
        Timings timings;
        Driver driver;
        Load(number);
        for (int frame = 0; !finish->IsFinishDone(); ++frame) {
            if (level->IsLose()) Load(number);
            driver.Act();
            const double step = Elapsed([&] { Frames(); });
            if (frame % stride != 0) continue;
            const double drawing =
                Elapsed([&] { timings.drawCalls = std::max(timings.drawCalls, DrawFrame().drawCalls); });
            timings.withoutDrawing.push_back(step);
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
BENCHMARK(PlayLevel)->Arg(1)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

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

}  // namespace
}  // namespace Testing
