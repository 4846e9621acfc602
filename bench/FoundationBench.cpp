// Events, promises and the frame, each beside what it is to be compared with.

#include <future>

#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>

#include "Allocations.h"
#include "base/events/Event.h"
#include "core/async/Promise.h"
#include "engine/scene/Transform.h"
#include "support/TestRun.h"

namespace {

using namespace VantorFramework;

// Shared by both event benchmarks, so one step of either makes eight calls to Hear and the two
// times can be compared.
constexpr int kHandlers = 8;

struct Listener : Tracked {
    // DoNotOptimize keeps the sum alive; without it the compiler could drop the handlers' work.
    void Hear(int value) { benchmark::DoNotOptimize(total += value); }
    long total = 0;
};

/// Times `step` once it is warm, and counts what it allocates.
template <class Step>
void Measure(benchmark::State& state, Step step) {
    // Run once before the counter is read, so that what only a first call allocates is left out.
    step();
    const std::int64_t before = Testing::Allocations();
    for (auto _ : state) step();
    const std::int64_t allocations = Testing::Allocations() - before;
    // An average per iteration: 3,000 allocations over 1,000 iterations show as 3. Only those of
    // the calling thread are in it.
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void EventRaise(benchmark::State& state) {
    Listener listeners[kHandlers];
    Event<int> event;
    for (Listener& listener : listeners) event.Add(&listener, &Listener::Hear);
    Measure(state, [&] { event.Raise(1); });
}
BENCHMARK(EventRaise);

void EventRaiseWithSignals2(benchmark::State& state) {
    Listener listeners[kHandlers];
    boost::signals2::signal<void(int)> signal;
    // The lambda holds a reference, so the listeners are declared before the signal and outlive
    // it.
    for (Listener& listener : listeners) signal.connect([&listener](int value) { listener.Hear(value); });
    Measure(state, [&] { signal(1); });
}
BENCHMARK(EventRaiseWithSignals2);

void PromiseRoundTrip(benchmark::State& state) {
    Listener listener;
    Measure(state, [&] {
        const auto promise = Promise<int>::Create();
        // The handler is added while the promise is still pending, so Resolve finds it waiting.
        promise.Done([&](int value) { listener.Hear(value); });
        promise.Resolve(1);
    });
}
BENCHMARK(PromiseRoundTrip);

void PromiseRoundTripWithStd(benchmark::State& state) {
    Listener listener;
    Measure(state, [&] {
        std::promise<int> promise;
        std::future<int> future = promise.get_future();
        // The value is set before get is called; on this single thread the other order would wait
        // forever.
        promise.set_value(1);
        listener.Hear(future.get());
    });
}
BENCHMARK(PromiseRoundTripWithStd);

class Idle final : public Component {
    DESCRIBE(Idle, (Component))
};

void FrameWithIdleComponents(benchmark::State& state) {
    Testing::TestRun run;
    // The run with 0 objects is the bare frame; what 10,000 add to it is the price of idle
    // components.
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Idle").AddComponent<Idle>();
    Measure(state, [&] { run.Frames(); });
}
BENCHMARK(FrameWithIdleComponents)->Arg(0)->Arg(10'000);

}  // namespace
