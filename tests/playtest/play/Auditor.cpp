#include "playtest/play/Auditor.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "core/async/PromiseBody.h"
#include "sandbox/ads/AdNetwork.h"

namespace Playtest {

using Base::Error;
using Engine::RunState;

namespace {

constexpr double kMinute = 60;
/// The shortest stretch of minutes compared, and the part of the session that each stretch takes at least.
constexpr std::size_t kLeastStretch = 10;
constexpr std::size_t kStretchShare = 4;
/// The boot's first minute asks for much more than any other, so the first stretch begins after it.
constexpr std::size_t kBootMinutes = 1;

/// How much more than the first stretch the last may ask for: the weather of faults differs between the two, so the
/// allowance is wide, but a loop that grows with the session soon passes it.
constexpr double kGrowthAllowed = 2;
constexpr double kRequestsAllowed = 10;
constexpr std::int64_t kPendingAllowed = 25;

}  // namespace

Auditor::Auditor(Testing::TestRun& run, Testing::SandboxWeb& web)
    : run_(run), web_(web), callsRead_(web.Traffic().Admitted()) {}

std::int64_t Auditor::Pending() {
    return VantorFramework::Core::PromiseBody::PendingCount();
}

void Auditor::Watch() {
    const auto minute = static_cast<std::size_t>(run_.clock->Seconds() / kMinute);
    if (minutes_.size() <= minute) minutes_.resize(minute + 1);
    Minute& now = minutes_[minute];

    const Sandbox::Traffic& traffic = web_.Traffic();
    const std::uint64_t admitted = traffic.Admitted();
    const auto fresh =
        static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(admitted - callsRead_, traffic.Calls().size()));
    const auto toBackend =
        std::count_if(traffic.Calls().end() - fresh, traffic.Calls().end(),
                      [](const Sandbox::WebCall& call) { return call.url.find("/Client/") != std::string::npos; });
    now.backend += static_cast<std::uint64_t>(toBackend);
    now.web += admitted - callsRead_ - static_cast<std::uint64_t>(toBackend);
    callsRead_ = admitted;

    const std::size_t loads = RunState<Sandbox::AdNetwork>().requestedUnits.size();
    now.adLoads += loads - std::min(loads, loadsRead_);
    loadsRead_ = loads;
    now.pending = now.pending < 0 ? Pending() : std::min(now.pending, Pending());
}

std::size_t Auditor::Stretch() const {
    // The minute under way is left out.
    const std::size_t whole = minutes_.size() > kBootMinutes + 1 ? minutes_.size() - kBootMinutes - 1 : 0;
    return std::min(whole / 2, std::max(kLeastStretch, whole / kStretchShare));
}

Auditor::Rates Auditor::Over(std::size_t first, std::size_t end) const {
    Rates rates;
    std::vector<std::int64_t> pending;
    for (std::size_t minute = first; minute < end; ++minute) {
        rates.backend += static_cast<double>(minutes_[minute].backend);
        rates.web += static_cast<double>(minutes_[minute].web);
        rates.adLoads += static_cast<double>(minutes_[minute].adLoads);
        pending.push_back(minutes_[minute].pending);
    }
    if (!pending.empty()) {
        std::nth_element(pending.begin(), pending.begin() + pending.size() / 2, pending.end());
        rates.pending = pending[pending.size() / 2];
    }
    const auto count = static_cast<double>(std::max<std::size_t>(end - first, 1));
    rates.backend /= count;
    rates.web /= count;
    rates.adLoads /= count;
    return rates;
}

void Auditor::CheckGrowth() const {
    const std::size_t stretch = Stretch();
    if (stretch < kLeastStretch) throw Error("the session is too short to compare its start with its end");
    const Rates early = Over(kBootMinutes, kBootMinutes + stretch);
    const Rates late = Over(minutes_.size() - 1 - stretch, minutes_.size() - 1);
    const auto check = [](const char* what, double first, double last) {
        if (last > first * kGrowthAllowed + kRequestsAllowed) {
            throw Error(fmt::format("{} a minute grew from {:.1f} to {:.1f}", what, first, last));
        }
    };
    check("the requests to the backend", early.backend, late.backend);
    check("the other web requests", early.web, late.web);
    check("the ad loads", early.adLoads, late.adLoads);
    if (late.pending > early.pending + kPendingAllowed) {
        throw Error(fmt::format("the pending promises grew from {} to {}", early.pending, late.pending));
    }
}

void Auditor::CheckPending(std::int64_t settled) {
    if (Pending() > settled) {
        throw Error(
            fmt::format("{} promises are pending in the settled app, and {} were at its start", Pending(), settled));
    }
}

void Auditor::Report() const {
    const std::size_t stretch = Stretch();
    const Rates early = Over(kBootMinutes, kBootMinutes + stretch);
    const Rates late = Over(minutes_.size() - 1 - stretch, minutes_.size() - 1);
    fmt::print(
        "per minute over minutes {}-{} and the last {}: {:.1f} and {:.1f} backend requests, {:.1f} and {:.1f} other "
        "web requests, {:.1f} and {:.1f} ad loads; {} and {} promises pending in the median minute at its quietest\n",
        kBootMinutes, kBootMinutes + stretch - 1, stretch, early.backend, late.backend, early.web, late.web,
        early.adLoads, late.adLoads, early.pending, late.pending);
    std::fflush(stdout);
}

}  // namespace Playtest
