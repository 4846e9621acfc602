#include "core/async/PromiseBody.h"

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

void PromiseBody::Done(Action action) {
    if (HandOver(&PromiseBody::Done, action)) return;
    if (!action || State() == PromiseState::Rejected) return;
    if (State() == PromiseState::Pending) return doneActions_.push_back(std::move(action));
    const Hold alive(this);
    action(result_);
}

void PromiseBody::Progress(Action action) {
    if (HandOver(&PromiseBody::Progress, action)) return;
    if (!action || State() == PromiseState::Rejected) return;
    if (State() == PromiseState::Pending) return progressActions_.push_back(std::move(action));
    const Hold alive(this);
    action(&progress_);
}

void PromiseBody::Catch(Action action) {
    if (HandOver(&PromiseBody::Catch, action)) return;
    if (!action || State() == PromiseState::Resolved) return;
    if (State() == PromiseState::Pending) return failActions_.push_back(std::move(action));
    const Hold alive(this);
    action(&exception_);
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
    Progress([next](const void* progress) { next->ReportProgress(*static_cast<const float*>(progress)); });
    Done([next, onSuccess = std::move(onSuccess)](const void* result) {
        if (onSuccess) onSuccess(result);
        if (next->CanResolve()) next->Resolve();
    });
    Catch([next, onError = std::move(onError)](const void* error) {
        if (onError) onError(error);
        next->Reject(*static_cast<const ErrorPtr*>(error), false);
    });
}

bool PromiseBody::CanResolve() const {
    return ExpectPending("Trying to relolve promise with state: ");
}

void PromiseBody::Resolve() {
    Settle(PromiseState::Resolved, doneActions_, result_);
}

void PromiseBody::Reject(ErrorPtr error, bool waitForMainThread) {
    constexpr const char* kComplaint = "Trying to reject promise with state: ";
    // A plain promise is tested before the hop too; a typed one only after it.
    if (!result_ && !ExpectPending(kComplaint)) return;
    if (MustHop(waitForMainThread)) return Queue([self = Hold(this), error] { self->Reject(error, false); });
    if (!ExpectPending(kComplaint)) return;
    exception_ = std::move(error);
    Settle(PromiseState::Rejected, failActions_, &exception_);
}

void PromiseBody::ReportProgress(float progress) {
    if (!ExpectPending(result_ ? "Trying to report progress on promise with state "
                               : "Trying to report progress on promise with state: ")) {
        return;
    }
    const Hold alive(this);
    progress_ = progress;
    // Each is called through a copy: it may add to the list, or settle the promise and so empty it.
    const std::size_t count = progressActions_.size();
    for (std::size_t index = 0; index < count && index < progressActions_.size(); ++index) {
        Action{progressActions_[index]}(&progress);
    }
}

bool PromiseBody::MustHop(bool waitForMainThread) {
    return waitForMainThread && !Dispatcher::IsOnMainThread();
}

void PromiseBody::Queue(std::function<void()> call) {
    Dispatcher::RunOnMainThread(std::move(call));
}

bool PromiseBody::HandOver(void (PromiseBody::*add)(Action), Action& action) {
    if (!keptOnMainThread_ || Dispatcher::WasMadeOnThisThread()) return false;
    Queue([this, alive = Hold(this), add, action = std::move(action)] { (this->*add)(action); });
    return true;
}

bool PromiseBody::ExpectPending(const char* complaint) const {
    const PromiseState state = State();
    if (state != PromiseState::Pending) Log::Error(complaint + EnumName(state));
    return state == PromiseState::Pending;
}

void PromiseBody::Settle(PromiseState state, const std::vector<Action>& actions, const void* argument) {
    const Hold alive(this);
    if (state_.exchange(state, std::memory_order_acq_rel) == PromiseState::Pending) {
        pendingCount.fetch_sub(1, std::memory_order_relaxed);
    }
    try {
        for (const Action& action : actions) action(argument);
    } catch (...) {
        DropActions();
        throw;
    }
    DropActions();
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
