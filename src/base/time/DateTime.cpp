#include "base/time/DateTime.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "base/numbers/Saturating.h"
#include "base/text/Strings.h"

namespace Base {
namespace {

constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr std::int64_t kUnixEpochTicks = kUnixEpochSeconds * TimeSpan::kTicksPerSecond;
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

std::time_t UnixSeconds(std::int64_t ticks) {
    return ticks / TimeSpan::kTicksPerSecond - kUnixEpochSeconds;
}

/// Reads the start of `text` by a pattern such as "yyyy-MM-dd" and removes it.
std::optional<DateTime> ReadPattern(std::string_view& text, std::string_view pattern) {
    if (text.size() < pattern.size()) return std::nullopt;
    constexpr std::string_view kLetters = "yMdHms";
    int fields[kLetters.size()] = {};
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t field = kLetters.find(pattern[i]);
        const bool isField = field != std::string_view::npos;
        if (isField ? !IsDigit(text[i]) : text[i] != pattern[i]) return std::nullopt;
        if (isField) fields[field] = fields[field] * 10 + (text[i] - '0');
    }
    text.remove_prefix(pattern.size());
    return DateTime::FromParts({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
}

}  // namespace

DateTime::DateTime(std::int64_t utcTicks, TimeSpan offset)
    : utcTicks_(std::clamp<std::int64_t>(utcTicks, 0, kLastTick)), offset_(offset) {}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(kUnixEpochTicks, {}) + TimeSpan(SaturatingMultiply(seconds, TimeSpan::kTicksPerSecond));
}

DateTime DateTime::FromUnixMicroseconds(std::int64_t microseconds) {
    return DateTime(kUnixEpochTicks, {}) + TimeSpan(SaturatingMultiply(microseconds, 10));
}

std::optional<DateTime> DateTime::FromParts(const Parts& parts) {
    std::tm calendar{.tm_sec = parts.second,
                     .tm_min = parts.minute,
                     .tm_hour = parts.hour,
                     .tm_mday = parts.day,
                     .tm_mon = SaturatingSubtract(parts.month, 1),
                     .tm_year = SaturatingSubtract(parts.year, 1900)};
    // timegm carries what is out of range into the next field, which shows when the parts are read back.
    const DateTime moment = FromUnixSeconds(timegm(&calendar));
    if (moment.ToParts() != parts) return std::nullopt;
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    if (text.find('/') != std::string_view::npos) {
        const auto moment = ReadPattern(text, "MM/dd/yyyy HH:mm:ss");
        return text.empty() ? moment : std::nullopt;
    }
    const auto moment = ReadPattern(text, "yyyy-MM-ddTHH:mm:ss");
    if (text.ends_with('Z')) text.remove_suffix(1);
    return text.empty() || (text[0] == '.' && IsDigits(text.substr(1))) ? moment : std::nullopt;
}

std::int64_t DateTime::ToUnixSeconds() const {
    return UnixSeconds(utcTicks_);
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t seconds = ToUnixSeconds();
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return {utcTicks_, TimeSpan(calendar.tm_gmtoff * TimeSpan::kTicksPerSecond)};
}

DateTime DateTime::ToUniversalTime() const {
    return {utcTicks_, {}};
}

DateTime::Parts DateTime::ToParts() const {
    const std::time_t seconds = UnixSeconds(std::clamp<std::int64_t>(Ticks(), 0, kLastTick));
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return {calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday,
            calendar.tm_hour,        calendar.tm_min,     calendar.tm_sec};
}

std::string DateTime::ToString() const {
    const auto [year, month, day, hour, minute, second] = ToParts();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

std::string DateTime::ToIsoString() const {
    const auto [year, month, day, hour, minute, second] = ToUniversalTime().ToParts();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", year, month, day, hour, minute, second);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {SaturatingAdd(utcTicks_, span.Ticks()), offset_};
}

}  // namespace Base
