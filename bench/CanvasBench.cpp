#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/canvas/layout/LayoutPass.h"
#include "engine/render/Frame.h"
#include "support/SampleScreen.h"
#include "support/TestRun.h"

namespace Testing {
namespace {

using namespace Engine;

/// Whole frames, drawn at 540x960. Fails unless they neither lay anything out nor allocate.
void UnchangedScreen(benchmark::State& state) {
    TestRun run;
    BuildSampleScreen();
    FrameStats stats;
    const auto frame = [&] {
        run.Frames();
        stats = DrawFrame();
    };
    // Long enough for the caret to have been both on and off.
    for (int i = 0; i < 70; ++i) frame();

    const LayoutCounts& counts = RunState<LayoutCounts>();
    const std::int64_t layoutsBefore = counts.rects + counts.texts;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = Allocations();
        frame();
        allocations += Allocations() - before;
    }
    const std::int64_t layouts = counts.rects + counts.texts - layoutsBefore;

    state.counters["layouts"] = static_cast<double>(layouts);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draw calls"] = stats.drawCalls;
    if (layouts > 0 || allocations > 0) state.SkipWithError("An unchanged screen was laid out again, or allocated");
}
BENCHMARK(UnchangedScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Testing
