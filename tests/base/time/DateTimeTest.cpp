/*
 * Checks calendar texts, local time and the limits of dates and spans. Most cases start from one
 * moment on a leap day, so month ends and the day change to another time zone are tested along
 * with the formats.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "base/time/DateTime.h"

namespace Base {
namespace {

constexpr std::int64_t kLeapDay = 1709226307;  // 2024-02-29 17:05:07 UTC

TEST(DateTime, WritesAndReadsItsTexts) {
    // Almost a full second extra: the texts and the Unix time cut it off, they do not round up.
    const DateTime moment = DateTime::FromUnixMicroseconds(kLeapDay * 1'000'000 + 999'999);
    EXPECT_EQ(moment.ToUnixSeconds(), kLeapDay);
    EXPECT_EQ(moment.ToString(), "02/29/2024 17:05:07");
    EXPECT_EQ(moment.ToIsoString(), "2024-02-29T17:05:07Z");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);

    for (const char* text : {" 02/29/2024 17:05:07 ", "2024-02-29T17:05:07Z", "2024-02-29T17:05:07.25Z"}) {
        EXPECT_EQ(DateTime::Parse(text), DateTime::FromUnixSeconds(kLeapDay)) << text;
    }
    // Among these are a leap day in an ordinary year, hour 24, year 0 and an offset other than Z.
    for (const char* text : {"", "soon", "02/29/2023 17:05:07", "02/29/2024 24:00:00", "02/29/2024 17:05:07 PM",
                             "0000-01-01T00:00:00Z", "2024-02-29T17:05:07+02:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, LocalTimeIsTheSameMomentOnAnotherClock) {
    // POSIX counts the offset westward, so -9 means nine hours ahead of UTC. The C library takes
    // up a change when tzset runs, hence the call after both setting and unsetting.
    setenv("TZ", "EAST-9", 1);
    tzset();
    const DateTime utc = DateTime::FromUnixSeconds(kLeapDay);
    const DateTime local = utc.ToLocalTime();
    unsetenv("TZ");
    tzset();

    EXPECT_EQ(local.ToString(), "03/01/2024 02:05:07");
    EXPECT_EQ(local.Ticks() - utc.Ticks(), TimeSpan::FromHours(9).Ticks());
    // The ticks differ by nine hours, yet equality compares the moment, not the clock reading.
    EXPECT_EQ(local, utc);
    EXPECT_EQ(local.ToIsoString(), utc.ToIsoString());
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    using Limits = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(DateTime::FromUnixSeconds(Limits::max()).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime::FromUnixSeconds(Limits::min()), DateTime());
    // Taking away a negative span moves forward, here far beyond the last year.
    EXPECT_EQ((DateTime() - TimeSpan::FromDays(-1e300)).ToParts().year, 9999);
}

TEST(TimeSpan, ComponentsAreCutTowardZeroAndKeepTheSign) {
    // Every part carries the sign, and -5.9 seconds are cut to -5.
    const TimeSpan span = TimeSpan::FromSeconds(-(2 * 86400 + 3 * 3600 + 4 * 60 + 5.9));
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-2, -3, -4, -5));
    EXPECT_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    // About 1.7e16 ticks, beyond 2^53, where doubles begin to skip whole numbers.
    EXPECT_EQ(TimeSpan::FromSeconds(kLeapDay).Ticks(), kLeapDay * TimeSpan::kTicksPerSecond);
}

}  // namespace
}  // namespace Base
