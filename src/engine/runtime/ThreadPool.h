#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

/// A few threads for slow I/O. Work hands its result back with `Application::Post`, and must never wait for a frame.
///
/// On a manual clock the work is held until the start of the next frame, which then runs it one piece after another, in
/// the order handed in, and waits for it. So the order of the results, what the work finds on disk and which work a
/// kill cuts off never depend on how the threads happen to be scheduled.
class ThreadPool {
public:
    /// Any thread may ask. An error that leaves `work` is logged. Once the run has begun to end, `work` is dropped.
    static void Run(std::function<void()> work);

    ThreadPool();
    ~ThreadPool();

    /// On a manual clock: runs the held work, and what it hands in meanwhile, and returns once all of it is done.
    void RunHeldWork();

    /// Drops the work that has not begun and waits for the rest.
    void Stop();

private:
    void Work();
    bool MayTakeWork() const;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    const bool holds_;
    bool released_ = false;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace Engine
