#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/BlockTower.h"
#include "support/TestRun.h"

namespace Testing {
namespace {

using namespace Engine;

/// Processor time, which other programs on the machine disturb least.
template <class Work>
double Milliseconds(const Work& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Five steps in every six frames, with one block carried to and fro above the others so that each has work to do.
double CarryPast(int stillBlocks) {
    TestRun run;
    const BlockTower tower(1, stillBlocks);
    run.Frames(2);
    return Milliseconds([&] {
        for (int frame = 0; frame < 60'000; ++frame) {
            tower.carrier.SetPosition({-10 - 0.1f * static_cast<float>(frame % 300), 0, 0});
            run.Frames();
        }
    });
}

void StillBodies(benchmark::State& state) {
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        few += CarryPast(250);
        many += CarryPast(2500);
    }
    state.counters["2500 over 250"] = many / few;
    if (many > 2 * few) state.SkipWithError("Bodies that stand still make a step dearer");
}
BENCHMARK(StillBodies)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A tower of 300 among 1,500 still blocks, from building to rest. The argument is the kick's force.
void KickedTower(benchmark::State& state) {
    // In game time: the player waits this long for the result.
    constexpr double kMostRestSeconds = 5;
    for (auto _ : state) {
        TestRun run;
        std::optional<BlockTower> tower;
        state.counters["build ms"] = Milliseconds([&] {
            tower.emplace(300, 1500);
            run.Frames(2);
        });

        constexpr int kCarriedFrames = 120;
        const auto carry = [&] {
            for (int frame = 1; frame <= kCarriedFrames; ++frame) {
                tower->carrier.SetPosition({0.1f * static_cast<float>(frame - kCarriedFrames), 0, 0});
                run.Frames();
            }
        };
        state.counters["carried frame ms"] = Milliseconds(carry) / kCarriedFrames;

        tower->Kick(static_cast<float>(state.range(0)));
        std::vector<double> frames;
        while (!tower->IsAtRest() && frames.size() < 3600) frames.push_back(Milliseconds([&] { run.Frames(); }));
        std::ranges::sort(frames);
        state.counters["rest s"] = static_cast<double>(frames.size()) * TestRun::kFrame;
        state.counters["median frame ms"] = frames[frames.size() / 2];
        state.counters["p99 frame ms"] = frames[frames.size() * 99 / 100];
        if (frames.size() * TestRun::kFrame > kMostRestSeconds) state.SkipWithError("A kicked tower rests too late");
    }
}
BENCHMARK(KickedTower)->Arg(2)->Arg(5)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Testing
