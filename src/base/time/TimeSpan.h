/*
 * Holds a length of time as one signed 64-bit tick count and converts it to and from seconds,
 * minutes, hours and days. The factories accept fractional counts and share one rounding step, the
 * component getters split the count by integer division, and the totals divide it as a double.
 * Sums and differences go through the saturating helpers and give new values.
 */
#pragma once

#include <compare>
#include <cstdint>

#include "base/numbers/Saturating.h"

namespace Base {

/// A signed length of time in ticks of 100 ns. Arithmetic saturates at about 29,000 years either way.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The components as a clock shows them: each is cut toward zero and carries the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // A span of -90 minutes gives -1 here and -30 from `Minutes`, since division and remainder
    // both cut toward zero. `Days` alone is not wrapped; it stays below 11 million, which fits an
    // `int`.
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(SaturatingSubtract(ticks_, other.ticks_)); }
    // Defaulting this also declares a defaulted `==`, so both compare the tick counts.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
        const double ticks = count * static_cast<double>(ticksPerUnit);
        // Half a tick is added away from zero before the fraction is cut: -1.7 ticks become -2.2
        // and then -2. The halves are `long double`, so where that type is wider than `double` the
        // addition does not disturb large counts.
        return TimeSpan(SaturatingCast<std::int64_t>(ticks + (ticks < 0 ? -0.5L : 0.5L)));
    }

    std::int64_t ticks_ = 0;
};

}  // namespace Base
