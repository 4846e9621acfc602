#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "monetization/crosspromo/CrossPromo.h"

namespace Plugins::RecommendedGamesBlock::Scripts {

template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// An asynchronous operation on the main thread. It starts inside the call that makes it; `co_await` gives its value or
/// throws its error. The task owns the operation: destroying it abandons every step that is still to come, so a task
/// kept as a member never outlives its object. Take arguments by value, unless the caller awaits at once.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return frame_.done(); }
    void await_suspend(std::coroutine_handle<> caller) { frame_.promise().caller = caller; }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

private:
    explicit Task(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace Plugins::RecommendedGamesBlock::Scripts
