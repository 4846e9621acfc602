#pragma once

#include <coroutine>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

#include "base/lifetime/Tracked.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/ThreadPool.h"
#include "monetization/crosspromo/async/Task.h"

namespace Plugins::RecommendedGamesBlock::Scripts {

/// Lets a task await a callback that comes once, on the main thread. For an abandoned task the callback does nothing.
template <class T>
class Completion final : public Tracked {
public:
    auto Callback() {
        return Bind([this](T value) {
            value_ = std::move(value);
            waiting_.resume();
        });
    }

    bool await_ready() const { return value_.has_value(); }
    void await_suspend(std::coroutine_handle<> waiting) { waiting_ = waiting; }
    T await_resume() { return std::move(*value_); }

private:
    std::optional<T> value_;
    std::coroutine_handle<> waiting_ = std::noop_coroutine();
};

/// Runs slow file work on the thread pool. It goes on when the task is abandoned, so it must own all that it uses.
template <class T>
Task<T> InBackground(std::function<T()> work) {
    const auto job = std::make_shared<std::packaged_task<T()>>(std::move(work));
    std::future<T> result = job->get_future();
    Completion<bool> finished;
    ThreadPool::Run([job, finish = finished.Callback()] {
        (*job)();
        Application::Post([job, finish] { finish(true); });
    });
    co_await finished;
    co_return result.get();
}

}  // namespace Plugins::RecommendedGamesBlock::Scripts
