#include "core/async/PromiseBody.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "core/async/Dispatcher.h"
#include "engine/runtime/Log.h"

namespace VantorFramework::Core {
namespace {

std::atomic<std::int32_t> autoId = 0;
std::atomic<std::int64_t> pendingCount = 0;

std::int32_t NextId() {
    return autoId.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

std::int64_t PromiseBody::PendingCount() {
    return pendingCount.load(std::memory_order_relaxed);
}

PromiseBody* PromiseBody::Hold::ThrowEmpty() {
    throw NullReferenceError("The promise is not set");
}

PromiseBody::PromiseBody(PromisePool& pool, void* result) : id_(NextId()), result_(result), pool_(pool) {
    for (auto* actions : {&doneActions_, &progressActions_, &failActions_}) actions->reserve(ACTIONS_CAPACITY);
}

// A callback may let go of the handle that it was called through: whatever runs one holds the body itself meanwhile.

void PromiseBody::Add(List list, Entry entry) {
    if (HandOver(list, entry)) return;
    if (!entry.action && !entry.next) return;
    const PromiseState state = State();
    if (state == PromiseState::Pending) return ListOf(list).push_back(std::move(entry));
    if (state == (list == List::Fail ? PromiseState::Rejected : PromiseState::Resolved)) RunNow(list, entry);
}

void PromiseBody::Always(Action action) {
    if (!action) return;
    const Hold alive(this);
    // The result of a rejected promise is still its default.
    Catch([action, result = result_](const void*) { action(result); });
    Done(std::move(action));
}

void PromiseBody::Then(Action onSuccess, Action onError, Hold next) {
    const Hold alive(this);
    next->keptOnMainThread_ = keptOnMainThread_;
    Add(List::Progress, {nullptr, next});
    Add(List::Done, {std::move(onSuccess), next});
    Add(List::Fail, {std::move(onError), std::move(next)});
}

bool PromiseBody::CanResolve() const {
    return ExpectPending("Trying to relolve promise with state: ");
}

void PromiseBody::Resolve() {
    const std::size_t base = Steps().size();
    if (Begin(Hold(this), List::Done, nullptr)) Carry(base);
}

void PromiseBody::Reject(ErrorPtr error, bool waitForMainThread) {
    // A plain promise is tested before the hop too; a typed one only after it.
    if (!result_ && !ExpectPending("Trying to reject promise with state: ")) return;
    if (MustHop(waitForMainThread)) return Queue([self = Hold(this), error] { self->Reject(error, false); });
    const std::size_t base = Steps().size();
    if (Begin(Hold(this), List::Fail, &error)) Carry(base);
}

void PromiseBody::ReportProgress(float progress) {
    const std::size_t base = Steps().size();
    if (Begin(Hold(this), List::Progress, &progress)) Carry(base);
}

bool PromiseBody::MustHop(bool waitForMainThread) {
    return waitForMainThread && !Dispatcher::IsOnMainThread();
}

void PromiseBody::Queue(std::function<void()> call) {
    Dispatcher::RunOnMainThread(std::move(call));
}

bool PromiseBody::HandOver(List list, Entry& entry) {
    if (!keptOnMainThread_ || Dispatcher::WasMadeOnThisThread()) return false;
    Queue([this, alive = Hold(this), list, entry = std::move(entry)] { Add(list, entry); });
    return true;
}

void PromiseBody::RunNow(List list, const Entry& entry) {
    const Hold alive(this);
    const void* argument = ArgumentOf(list, progress_);
    if (entry.action) entry.action(argument);
    const std::size_t base = Steps().size();
    if (entry.next && Begin(entry.next, list, argument)) Carry(base);
}

std::vector<PromiseBody::Entry>& PromiseBody::ListOf(List list) {
    switch (list) {
        case List::Done: return doneActions_;
        case List::Fail: return failActions_;
        case List::Progress: break;
    }
    return progressActions_;
}

const void* PromiseBody::ArgumentOf(List list, const float& progress) const {
    switch (list) {
        case List::Done: return result_;
        case List::Fail: return &exception_;
        case List::Progress: break;
    }
    return &progress;
}

bool PromiseBody::ExpectPending(const char* complaint) const {
    const PromiseState state = State();
    if (state != PromiseState::Pending) Log::Error(complaint + EnumName(state));
    return state == PromiseState::Pending;
}

void PromiseBody::MarkSettled(PromiseState state) {
    if (state_.exchange(state, std::memory_order_acq_rel) == PromiseState::Pending) {
        pendingCount.fetch_sub(1, std::memory_order_relaxed);
    }
}

std::vector<PromiseBody::Step>& PromiseBody::Steps() {
    thread_local std::vector<Step> steps;
    return steps;
}

bool PromiseBody::Begin(const Hold& body, List list, const void* argument) {
    switch (list) {
        case List::Done:
            if (!body->CanResolve()) return false;
            body->MarkSettled(PromiseState::Resolved);
            break;
        case List::Fail:
            if (!body->ExpectPending("Trying to reject promise with state: ")) return false;
            body->exception_ = *static_cast<const ErrorPtr*>(argument);
            body->MarkSettled(PromiseState::Rejected);
            break;
        case List::Progress:
            if (!body->ExpectPending(body->result_ ? "Trying to report progress on promise with state "
                                                   : "Trying to report progress on promise with state: ")) {
                return false;
            }
            body->progress_ = *static_cast<const float*>(argument);
            break;
    }
    const std::size_t end = list == List::Progress ? body->progressActions_.size() : SIZE_MAX;
    Steps().push_back({body, list, 0, end, body->progress_});
    return true;
}

void PromiseBody::Carry(std::size_t base) {
    std::vector<Step>& steps = Steps();
    try {
        while (steps.size() > base) {
            Step& step = steps.back();
            PromiseBody& body = *step.body;
            const List list = step.list;
            const std::size_t end = std::min(step.end, body.ListOf(list).size());
            if (step.index >= end) {
                Finish();
                continue;
            }
            const std::size_t index = step.index++;
            const float progress = step.progress;
            const void* argument = body.ArgumentOf(list, progress);
            // A callback may add to the progress list, or settle the promise and so empty it: that one is run through
            // a copy. A settled promise's lists stay as they are until its walk ends.
            const Entry copy = list == List::Progress ? body.progressActions_[index] : Entry();
            const Entry& entry = list == List::Progress ? copy : body.ListOf(list)[index];
            // Walks that the callback starts stack up beyond this one and are done when it returns.
            if (entry.action) entry.action(argument);
            if (!entry.next) continue;
            const Hold next = entry.next;
            const ErrorPtr error = list == List::Fail ? body.exception_ : nullptr;
            // Once its last callback has run, the walk of this list makes way for the next promise's, so that a chain
            // stacks no more than a step or two however long it is.
            if (index + 1 >= end) Finish();
            Begin(next, list, list == List::Fail ? static_cast<const void*>(&error) : &progress);
        }
    } catch (...) {
        while (steps.size() > base) Finish();
        throw;
    }
}

void PromiseBody::Finish() {
    std::vector<Step>& steps = Steps();
    if (steps.back().list != List::Progress) steps.back().body->DropActions();
    steps.pop_back();
}

void PromiseBody::DropActions() {
    doneActions_.clear();
    progressActions_.clear();
    failActions_.clear();
}

void PromiseBody::Dispose() {
    progress_ = 0;
    keptOnMainThread_ = false;
    DropActions();
    state_.store(PromiseState::Pending, std::memory_order_relaxed);
    exception_ = nullptr;
}

void PromiseBody::Finalize() {
    // Letting a body go lets its callbacks go, and so the bodies that only they held. Those wait in line for the
    // outermost release on this thread, so that a chain of any length is let go in a loop.
    thread_local PromiseBody* waiting = nullptr;
    thread_local bool releasing = false;
    nextReleased_ = std::exchange(waiting, this);
    if (releasing) return;
    releasing = true;
    while (PromiseBody* body = waiting) {
        waiting = std::exchange(body->nextReleased_, nullptr);
        body->Release();
    }
    releasing = false;
}

void PromiseBody::Release() {
    if (State() == PromiseState::Pending) pendingCount.fetch_sub(1, std::memory_order_relaxed);
    // Outside the pool's lock: the callbacks that go here may hold the last handle of another promise.
    Dispose();
    id_ = NextId();
    pool_.Return(this);
}

PromisePool::PromisePool(PromiseBody* (*construct)(PromisePool&)) : construct_(construct) {
    idle_.reserve(POOL_CAPACITY);
}

PromiseBody::Hold PromisePool::Take() {
    std::unique_lock lock(locker_);
    PromiseBody* body = idle_.empty() ? nullptr : idle_.back();
    if (body) idle_.pop_back();
    lock.unlock();
    pendingCount.fetch_add(1, std::memory_order_relaxed);
    return PromiseBody::Hold(body ? body : construct_(*this));
}

void PromisePool::Return(PromiseBody* body) {
    const std::lock_guard lock(locker_);
    idle_.push_back(body);
}

void PromisePool::Fill() {
    const std::lock_guard lock(locker_);
    while (idle_.size() < POOL_CAPACITY) idle_.push_back(construct_(*this));
}

}  // namespace VantorFramework::Core
