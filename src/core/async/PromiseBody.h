#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "base/errors/Error.h"
#include "base/events/SpinLock.h"
#include "base/types/Describe.h"
#include "core/Framework.h"

namespace VantorFramework::Core {

enum class PromiseState : std::int32_t { Pending, Resolved, Rejected };
DESCRIBE_ENUM(PromiseState, Pending, Resolved, Rejected)

class PromisePool;

/// The one implementation behind every promise, with the result's type erased. Only Promise.h uses it.
class PromiseBody {
public:
    static constexpr std::size_t ACTIONS_CAPACITY = 2;

    /// Takes the address of its argument: the result, the `ErrorPtr` or the progress.
    using Action = std::function<void(const void*)>;

    /// A counted hold on a body. The last one to go returns it to its pool, on whatever thread that happens.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(PromiseBody* body) : body_(body) {
            if (body_) body_->holders_.fetch_add(1, std::memory_order_relaxed);
        }
        Hold(const Hold& other) : Hold(other.body_) {}
        Hold(Hold&& other) noexcept : body_(std::exchange(other.body_, nullptr)) {}
        Hold& operator=(Hold other) noexcept {
            std::swap(body_, other.body_);
            return *this;
        }
        ~Hold() {
            if (body_ && body_->holders_.fetch_sub(1, std::memory_order_acq_rel) == 1) body_->Finalize();
        }

        /// Raises `NullReferenceError` when there is no promise.
        PromiseBody* operator->() const { return body_ ? body_ : ThrowEmpty(); }
        PromiseBody& operator*() const { return *operator->(); }
        explicit operator bool() const { return body_ != nullptr; }
        bool operator==(const Hold&) const = default;

    private:
        [[noreturn]] static PromiseBody* ThrowEmpty();

        PromiseBody* body_ = nullptr;
    };

    /// `result` is where a subclass keeps it; null for a plain promise.
    PromiseBody(PromisePool& pool, void* result);
    virtual ~PromiseBody() = default;

    /// Promises in use and not yet settled, in the whole process. One that is never settled stays in this count for
    /// as long as anything holds it, so a count that keeps growing tells of callers left waiting.
    static std::int64_t PendingCount();

    std::int32_t Id() const { return id_; }
    PromiseState State() const { return state_.load(std::memory_order_acquire); }
    void* Result() const { return result_; }

    /// From now on, a callback that another thread adds is added by the main thread in its stead.
    void KeepOnMainThread() { keptOnMainThread_ = true; }

    void Done(Action action) { Add(List::Done, {std::move(action)}); }
    void Progress(Action action) { Add(List::Progress, {std::move(action)}); }
    void Catch(Action action) { Add(List::Fail, {std::move(action)}); }
    void Always(Action action);
    /// `next` settles as this promise does, and reports its progress, after the callback. A chain of such links,
    /// however long, settles and is let go in a loop rather than in a call a link.
    void Then(Action onSuccess, Action onError, Hold next);

    /// Logs the error and gives false when the promise is settled already.
    bool CanResolve() const;
    void Resolve();
    void Reject(ErrorPtr error, bool waitForMainThread);
    void ReportProgress(float progress);

    /// Whether a caller that asked for the main thread has to queue its call with `Queue`.
    static bool MustHop(bool waitForMainThread);
    static void Queue(std::function<void()> call);

protected:
    virtual void Dispose();

private:
    enum class List : std::uint8_t { Done, Fail, Progress };

    /// A callback, and for a link of `Then`, the promise that the walk goes on to once the callback has run.
    struct Entry {
        Action action;
        Hold next;
    };

    /// A list being walked. The walks that links lead on to stack up as these, not as calls.
    struct Step {
        Hold body;
        List list;
        std::size_t index;
        /// A progress walk runs only the callbacks that were there when it began.
        std::size_t end;
        float progress;
    };

    void Add(List list, Entry entry);
    /// True when it has queued the addition for the main thread, and taken `entry` for it.
    bool HandOver(List list, Entry& entry);
    /// Runs a callback added after the promise has settled, and walks its link's promise.
    void RunNow(List list, const Entry& entry);
    std::vector<Entry>& ListOf(List list);
    const void* ArgumentOf(List list, const float& progress) const;
    bool ExpectPending(const char* complaint) const;
    void MarkSettled(PromiseState state);

    /// The walks under way on this thread, the innermost last.
    static std::vector<Step>& Steps();
    /// Settles `body`, or gives it progress, and stacks the walk of its list, unless it is settled already. `argument`
    /// is the error or the progress. True when it has stacked it.
    static bool Begin(const Hold& body, List list, const void* argument);
    /// Walks until the walks stacked beyond the first `base` are done. A callback that throws ends them all.
    static void Carry(std::size_t base);
    /// Ends the innermost walk. A settled promise's lists go then.
    static void Finish();

    void DropActions();
    void Finalize();
    /// Puts a body that nobody holds back in its pool.
    void Release();

    std::int32_t id_;
    std::vector<Entry> doneActions_;
    std::vector<Entry> progressActions_;
    std::vector<Entry> failActions_;
    std::atomic<PromiseState> state_ = PromiseState::Pending;
    ErrorPtr exception_;
    void* result_;
    float progress_ = 0;
    bool keptOnMainThread_ = false;
    std::atomic<int> holders_ = 0;
    /// Next in this thread's line of bodies waiting to be released.
    PromiseBody* nextReleased_ = nullptr;
    PromisePool& pool_;
};

/// The idle promises of one result type. It lasts as long as the process, and any thread may use it.
class PromisePool {
public:
    static constexpr std::size_t POOL_CAPACITY = 8;

    explicit PromisePool(PromiseBody* (*construct)(PromisePool&));

    /// Counts the promise as pending until it is settled or let go.
    PromiseBody::Hold Take();
    void Return(PromiseBody* body);

    /// Makes sure that `POOL_CAPACITY` promises are idle.
    void Fill();

private:
    PromiseBody* (*construct_)(PromisePool&);
    SpinLock locker_;
    std::vector<PromiseBody*> idle_;
};

template <class T>
class TypedPromiseBody final : public PromiseBody {
public:
    explicit TypedPromiseBody(PromisePool& pool) : PromiseBody(pool, &value_) {}

private:
    void Dispose() override {
        PromiseBody::Dispose();
        value_ = T();
    }

    T value_{};
};

template <class T>
PromisePool& PromisePoolOf() {
    static auto* pool = new PromisePool([](PromisePool& owner) -> PromiseBody* {
        if constexpr (std::is_void_v<T>) {
            return new PromiseBody(owner, nullptr);
        } else {
            return new TypedPromiseBody<T>(owner);
        }
    });
    return *pool;
}

}  // namespace VantorFramework::Core
