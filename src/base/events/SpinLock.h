#pragma once

#include <atomic>
#include <thread>

namespace Base {

/// A lock for sections of a few instructions that are almost never contended. Half the cost of a mutex there.
class SpinLock {
public:
    void lock() {
        while (held_.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() { held_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> held_ = false;
};

}  // namespace Base
