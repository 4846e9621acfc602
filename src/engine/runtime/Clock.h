#pragma once

#include <atomic>
#include <cstdint>

#include "base/time/DateTime.h"
#include "engine/Engine.h"

namespace Engine {

/// Where the engine takes time from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. Never goes back.
    virtual double Seconds() const = 0;

    /// The device's date and time, which its user may set to anything.
    virtual DateTime UtcNow() = 0;

    /// Returns once `Seconds()` has reached `moment`.
    virtual void WaitUntil(double moment) = 0;

    /// True when time moves only on request. The engine then waits for other threads, so that a run can be repeated.
    virtual bool IsManual() const = 0;
};

class RealClock final : public Clock {
public:
    double Seconds() const override;
    DateTime UtcNow() override;
    void WaitUntil(double moment) override;
    bool IsManual() const override { return false; }
};

/// A clock that waits by jumping ahead, so the app runs as fast as the CPU allows.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return seconds_; }

    /// Starts on 1 March 2026 at noon. No two readings are equal, because shuffles seed themselves from the date.
    DateTime UtcNow() override;
    void WaitUntil(double moment) override;
    bool IsManual() const override { return true; }

    void Advance(double seconds) { WaitUntil(seconds_ + seconds); }

    /// Moves the date alone, either way, as a user who sets the device's clock does.
    void ShiftDate(double seconds);

private:
    std::atomic<double> seconds_ = 0;
    std::atomic<std::int64_t> dateShiftMicroseconds_ = 0;
};

}  // namespace Engine
