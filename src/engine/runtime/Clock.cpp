/*
 * Supplies time either from the system or from a counter that moves on request.
 */
#include "engine/runtime/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace Engine {
namespace {

using FractionalSeconds = std::chrono::duration<double>;

constexpr std::int64_t kManualStartMicroseconds = 1'772'366'400'000'000;

std::int64_t ToMicroseconds(double seconds) {
    // Rounds, so that a product just under a whole number does not lose a microsecond.
    return std::llround(seconds * 1e6);
}

}  // namespace

double RealClock::Seconds() const {
    return FractionalSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime RealClock::UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMicroseconds(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void RealClock::WaitUntil(double moment) {
    // A moment already past gives a negative duration, which returns at once.
    std::this_thread::sleep_for(FractionalSeconds(moment - Seconds()));
}

DateTime ManualClock::UtcNow() {
    // Each reading adds a microsecond to the shift, so two at the same `seconds_` differ by 1.
    return DateTime::FromUnixMicroseconds(kManualStartMicroseconds + ToMicroseconds(seconds_) +
                                          dateShiftMicroseconds_++);
}

void ManualClock::WaitUntil(double moment) {
    // An earlier moment changes nothing, which keeps `Seconds()` from going back.
    seconds_ = std::max<double>(seconds_, moment);
}

void ManualClock::ShiftDate(double seconds) {
    dateShiftMicroseconds_ += ToMicroseconds(seconds);
}

}  // namespace Engine
