/*
 * Serves the device's UTC clock as whole seconds, as local time and as an observable value that
 * changes only when the second does.
 */
#include "services/device/time/ServerTimeManager.h"

#include <utility>

#include "base/numbers/Saturating.h"
#include "engine/runtime/Time.h"

namespace VantorFramework::ServerTime {

IPromise<std::int64_t> ServerTimeManager::GetUnixNow() {
    return Promise<std::int64_t>::Resolved(Time::UtcNow().ToUnixSeconds());
}

IStatefulEvent<std::int64_t>& ServerTimeManager::Now() {
    // Refreshed on reading too, so a caller need not wait for the next frame step.
    Publish();
    return now_;
}

IPromise<DateTime> ServerTimeManager::GetNow() {
    return Promise<DateTime>::Resolved(Time::UtcNow().ToLocalTime());
}

std::int64_t ServerTimeManager::GetSecondsLeft(std::int64_t timeStamp) {
    const std::int64_t now = Now().Value();
    // At 40, a time stamp of 100 leaves 60 and one of 30 leaves 0. Before the module has started,
    // now is 0 and 100 leaves 100.
    return timeStamp < now ? 0 : SaturatingSubtract(timeStamp, now);
}

void ServerTimeManager::Publish() {
    if (!Initialized()) return;
    const std::int64_t second = Time::UtcNow().ToUnixSeconds();
    if (std::exchange(prevNow_, second) != second) now_.SetValue(second);
}

}  // namespace VantorFramework::ServerTime
