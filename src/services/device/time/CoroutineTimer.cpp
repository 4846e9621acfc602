/*
 * Turns delays, conditions and timed sweeps into promises. A request wraps its routine and queues
 * the start under a lock; the frame step drains the queue, starts the routine and files its handle
 * under the promise's id. When the wait ends, the entry is removed and the promise resolves.
 */
#include "services/device/time/CoroutineTimer.h"

#include <algorithm>
#include <memory>

#include "engine/runtime/Time.h"

namespace VantorFramework::CoroutineTimer {
namespace {

template <class Wait>
Routine Suspend(Wait wait) {
    co_yield wait;
}

Routine Poll(std::function<bool()> condition) {
    while (!condition()) co_yield NextFrame{};
}

Routine Sweep(float duration, std::function<void(float)> callback) {
    // Without a duration `t` turns infinite, or no number in a frame that covers no time: either ends the loop.
    for (float t = 0; t <= 1;) {
        callback(t);
        // With a duration of 2 and frames of 0.5 seconds, the callback gets 0, 0.25, 0.5, 0.75 and
        // 1, then the closing 1 once more.
        t += Time::Delta() / duration;
        co_yield NextFrame{};
    }
    callback(1);
}

}  // namespace

IPromise<> CoroutineTimer::WaitFor(float seconds) {
    return StartNew(Suspend(WaitSeconds{seconds}));
}

IPromise<> CoroutineTimer::WaitForUnscaled(float seconds) {
    return StartNew(Suspend(WaitRealSeconds{seconds}));
}

IPromise<> CoroutineTimer::WaitForNextFrame() {
    return StartNew(Suspend(EndOfFrame{}));
}

IPromise<> CoroutineTimer::WaitUntil(std::function<bool()> condition) {
    return StartNew(Poll(std::move(condition)));
}

IPromise<> CoroutineTimer::Evaluate(float duration, std::function<void(float)> callback) {
    // A negative duration would make `t` fall and the loop would never end, so it counts as 0.
    return StartNew(Sweep(std::max(0.0f, duration), std::move(callback)));
}

// Succeeds only for a wait that a drain has started and that has not ended; its promise then stays
// pending.
bool CoroutineTimer::Cancel(const IPromise<>& promise) {
    if (!promise) return false;
    auto entry = activeCoroutines_.extract(promise.Id());
    if (!entry || !entry.mapped()) return false;
    // At once: a stop that waited for the next drain would let a wait that is due in this frame resolve after all.
    entry.mapped().Stop();
    return true;
}

IPromise<> CoroutineTimer::WaitForMainThread() {
    const auto promise = Promise<>::CreateForMainThread();
    EnqueueForMainThread([promise] { promise.Resolve(); });
    return promise;
}

void CoroutineTimer::OnFrame() {
    OnUpdate.Raise();
    const std::lock_guard lock(queueMutex_);
    while (!actionQueue_.empty()) {
        // Taken out before it runs, as `pop` destroys the queued original. Whatever the action
        // queues is run by this same loop.
        const std::function<void()> action = std::move(actionQueue_.front());
        actionQueue_.pop();
        action();
    }
}

void CoroutineTimer::EnqueueForMainThread(std::function<void()> action) {
    const std::lock_guard lock(queueMutex_);
    actionQueue_.push(std::move(action));
}

IPromise<> CoroutineTimer::StartNew(Routine wait, Promise<> promise) {
    // `std::function` needs a callable that can be copied, so the routine is held through a shared
    // pointer and moved out when it starts.
    EnqueueForMainThread([this, promise, wait = std::make_shared<Routine>(std::move(wait))] {
        if (RoutineHandle running = StartRoutine(ResolveAfter(std::move(*wait), promise))) {
            activeCoroutines_[promise.Id()] = std::move(running);
        }
    });
    return promise;
}

Routine CoroutineTimer::ResolveAfter(Routine wait, Promise<> promise) {
    co_yield std::move(wait);
    // Removed before resolving, so a callback that tries to cancel this promise gets false.
    activeCoroutines_.erase(promise.Id());
    promise.Resolve();
}

}  // namespace VantorFramework::CoroutineTimer
