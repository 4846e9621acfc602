/*
 * Runs queued work on two threads that share one queue under one mutex. `Run` adds a piece and
 * `Work` takes it once `MayTakeWork` agrees. Workers and `RunHeldWork` wait on the same condition
 * variable for different things, so wake-ups go to all of them.
 */
#include "engine/runtime/ThreadPool.h"

#include "engine/runtime/Guarded.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

constexpr int kThreads = 2;

}  // namespace

void ThreadPool::Run(std::function<void()> work) {
    const RunStateLease<ThreadPool> pool;
    if (!pool) return;  // the run is ending, and drops the work that has not begun anyway
    const std::lock_guard lock(pool->mutex_);
    pool->queue_.push_back(std::move(work));
    pool->changed_.notify_all();
}

ThreadPool::ThreadPool() : holds_(Time::Source().IsManual()) {
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
    Stop();
}

void ThreadPool::RunHeldWork() {
    std::unique_lock lock(mutex_);
    released_ = true;
    changed_.notify_all();
    // An empty queue is not enough: a piece still running may hand in more.
    changed_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
    released_ = false;
}

bool ThreadPool::MayTakeWork() const {
    return !queue_.empty() && (!holds_ || (released_ && busy_ == 0));
}

void ThreadPool::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    // Clearing joins the threads, which need the mutex to see `stopping_`, so it must be free by
    // now.
    threads_.clear();
}

void ThreadPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || MayTakeWork(); });
        if (stopping_) return;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        Guarded(typeid(ThreadPool), work);
        // Destroys the captures while unlocked, as their destructors may call `Run`, and before
        // the piece counts as done.
        work = nullptr;
        lock.lock();
        --busy_;
        changed_.notify_all();
    }
}

}  // namespace Engine
