#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/TimeSpan.h"

namespace Base {

/// A moment, and the clock it is read on: UTC, unless it came from `ToLocalTime`. Comparisons, differences and Unix
/// times look at the moment alone. Arithmetic stops at the ends of the years 1 to 9999. The engine's clock gives the
/// present.
class DateTime {
public:
    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;

        bool operator==(const Parts&) const = default;
    };

    /// The first moment of the year 1.
    DateTime() = default;

    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMicroseconds(std::int64_t microseconds);

    /// Read as UTC. Empty when the calendar has no such day or time.
    static std::optional<DateTime> FromParts(const Parts& parts);

    /// Reads, as UTC, what `ToString` writes and the ISO form "2024-03-09T17:05:00Z" (its fraction is dropped).
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t ToUnixSeconds() const;

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Units of 100 ns since the year 1 began, on this value's clock.
    std::int64_t Ticks() const { return utcTicks_ + offset_.Ticks(); }
    Parts ToParts() const;

    /// "03/09/2024 17:05:00", month first, in every locale.
    std::string ToString() const;

    /// "2024-03-09T17:05:00Z", always in UTC.
    std::string ToIsoString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(utcTicks_ - other.utcTicks_); }

    bool operator==(const DateTime& other) const { return utcTicks_ == other.utcTicks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return utcTicks_ <=> other.utcTicks_; }

private:
    DateTime(std::int64_t utcTicks, TimeSpan offset);

    std::int64_t utcTicks_ = 0;
    TimeSpan offset_;
};

}  // namespace Base
