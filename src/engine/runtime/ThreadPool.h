#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

/// A few threads for slow I/O. Work hands its result back with `Application::Post`. On a manual clock every frame first
/// waits for the pool, so work must never wait for a frame.
class ThreadPool {
public:
    /// Any thread may ask. An error that leaves `work` is logged. Once the run has begun to end, `work` is dropped.
    static void Run(std::function<void()> work);

    ThreadPool();
    ~ThreadPool();

    void WaitUntilIdle();

    /// Drops the work that has not begun and waits for the rest.
    void Stop();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace Engine
