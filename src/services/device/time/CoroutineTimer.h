#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <unordered_map>

#include "core/modules/BehaviourModule.h"
#include "core/services/device/ITimer.h"

namespace VantorFramework::CoroutineTimer {

/// Runs each wait as a routine on its own object. A wait starts when the queue is next drained, in the timer's frame
/// step; once that object is gone, every wait stays pending.
class CoroutineTimer final : public BehaviourModule, public ITimer {
public:
    IPromise<> WaitFor(float seconds) override;
    IPromise<> WaitForUnscaled(float seconds) override;
    IPromise<> WaitForNextFrame() override;
    IPromise<> WaitUntil(std::function<bool()> condition) override;
    IPromise<> Evaluate(float duration, std::function<void(float)> callback) override;
    bool Cancel(const IPromise<>& promise) override;
    IPromise<> WaitForMainThread() override;

    void OnFrame() override;

private:
    static constexpr std::size_t kExpectedWaits = 64;

    void EnqueueForMainThread(std::function<void()> action);
    IPromise<> StartNew(Routine wait, Promise<> promise = Promise<>::CreateForMainThread());
    Routine ResolveAfter(Routine wait, Promise<> promise);

    /// By the id of the promise that each settles. Main thread only.
    std::unordered_map<std::int32_t, RoutineHandle> activeCoroutines_{kExpectedWaits};
    std::queue<std::function<void()>> actionQueue_;
    /// Held for a whole drain, whose actions may queue more.
    std::recursive_mutex queueMutex_;

    DESCRIBE(CoroutineTimer, (BehaviourModule, ITimer))
    ATTRIBUTES(DefaultModuleAttribute{}, DisallowCustomModuleBehavioursAttribute{})
};

}  // namespace VantorFramework::CoroutineTimer
