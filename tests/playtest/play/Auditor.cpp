#include "playtest/play/Auditor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "core/async/PromiseBody.h"
#include "engine/assets/Resources.h"
#include "monetization/ads/AdmobAdsManager.h"
#include "playtest/play/Saboteur.h"
#include "sandbox/ads/AdNetwork.h"

namespace Playtest {

using Base::Error;
using Engine::RunState;

namespace {

constexpr double kMinute = 60;
/// The shortest session that can be judged; the shortest stretch of minutes of one weather that is compared, and the
/// part of that weather's minutes that each stretch takes at least.
constexpr std::size_t kLeastSession = 20;
constexpr std::size_t kLeastStretch = 3;
constexpr std::size_t kStretchShare = 4;
/// Calm, the network away, no fills, and both.
constexpr unsigned kWeathers = 4;
constexpr std::array<const char*, kWeathers> kWeatherNames{"calm", "offline", "unfilled", "offline and unfilled"};
/// The boot's first minute asks for much more than any other, so the first stretch begins after it. The minutes of a
/// relaunch are left out alike.
constexpr std::size_t kBootMinutes = 1;

/// How much more than the first stretch the last may ask for: the weather of faults differs between the two, so the
/// allowance is wide, but a loop that grows with the session soon passes it.
constexpr double kGrowthAllowed = 2;
constexpr double kRequestsAllowed = 10;
constexpr std::int64_t kPendingAllowed = 25;

/// The ad loads a minute that a network with nothing to fill draws from the app once its caches are empty: each
/// full-screen kind tries again after the configured wait, the banner after its own, for as long as the spell lasts. A
/// minute early in the session's first such spell, while the caches still hold what filled before, asks for far fewer,
/// so its later minutes are judged against this pace instead: a retry loop that multiplied would go beyond it.
double UnfilledRetryPace() {
    using VantorFramework::AdmobAdsManager::AdmobAdsManager;
    using VantorFramework::AdmobAdsManager::AdmobConfig;
    const auto config = Engine::Resources::Load<AdmobConfig>("Configs/AdmobConfig");
    return 2 * kMinute / config->loadDelayAfterLoadingFailure + kMinute / AdmobAdsManager::kBannerRetrySeconds;
}

}  // namespace

Auditor::Auditor(Testing::TestRun& run, Testing::SandboxWeb& web)
    : run_(run), web_(web), callsRead_(web.Traffic().Admitted()) {}

std::int64_t Auditor::Pending() {
    return VantorFramework::Core::PromiseBody::PendingCount();
}

void Auditor::Watch(unsigned spells) {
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
    now.spells |= spells;
    now.boot = now.boot || std::exchange(relaunched_, false);
}

Auditor::Stretches Auditor::Of(unsigned spells) const {
    std::vector<std::size_t> minutes;
    for (std::size_t minute = kBootMinutes; minute + 1 < minutes_.size(); ++minute) {
        if (minutes_[minute].spells == spells && !minutes_[minute].boot) minutes.push_back(minute);
    }
    const std::size_t stretch = std::min(minutes.size() / 2, std::max(kLeastStretch, minutes.size() / kStretchShare));
    if (stretch < kLeastStretch) return {};
    return {.early = {minutes.begin(), minutes.begin() + static_cast<std::ptrdiff_t>(stretch)},
            .late = {minutes.end() - static_cast<std::ptrdiff_t>(stretch), minutes.end()}};
}

Auditor::Rates Auditor::Over(const std::vector<std::size_t>& minutes) const {
    Rates rates;
    std::vector<std::int64_t> pending;
    for (const std::size_t minute : minutes) {
        rates.backend += static_cast<double>(minutes_[minute].backend);
        rates.web += static_cast<double>(minutes_[minute].web);
        rates.adLoads += static_cast<double>(minutes_[minute].adLoads);
        pending.push_back(minutes_[minute].pending);
    }
    if (!pending.empty()) {
        std::nth_element(pending.begin(), pending.begin() + pending.size() / 2, pending.end());
        rates.pending = pending[pending.size() / 2];
    }
    const auto count = static_cast<double>(std::max<std::size_t>(minutes.size(), 1));
    rates.backend /= count;
    rates.web /= count;
    rates.adLoads /= count;
    return rates;
}

void Auditor::CheckGrowth() const {
    if (minutes_.size() < kLeastSession) throw Error("the session is too short to compare its start with its end");
    bool compared = false;
    for (unsigned weather = 0; weather < kWeathers; ++weather) {
        const Stretches stretches = Of(weather);
        if (stretches.early.empty()) continue;
        compared = true;
        const Rates early = Over(stretches.early);
        const Rates late = Over(stretches.late);
        const auto check = [&](const char* what, double first, double last, double steadyPace = 0) {
            if (last > std::max(first * kGrowthAllowed, steadyPace) + kRequestsAllowed) {
                throw Error(fmt::format("{} a {} minute grew from {:.1f} to {:.1f}", what, kWeatherNames[weather],
                                        first, last));
            }
        };
        check("the requests to the backend", early.backend, late.backend);
        check("the other web requests", early.web, late.web);
        const bool unfilled = (weather & Saboteur::kUnfilled) != 0;
        check("the ad loads", early.adLoads, late.adLoads, unfilled ? UnfilledRetryPace() : 0);
        if (late.pending > early.pending + kPendingAllowed) {
            throw Error(fmt::format("the pending promises of a {} minute grew from {} to {}", kWeatherNames[weather],
                                    early.pending, late.pending));
        }
    }
    if (!compared) throw Error("no weather lasted long enough to compare the session's start with its end");
}

void Auditor::CheckPending(std::int64_t settled) {
    if (Pending() > settled) {
        throw Error(
            fmt::format("{} promises are pending in the settled app, and {} were at its start", Pending(), settled));
    }
}

void Auditor::Report() const {
    for (unsigned weather = 0; weather < kWeathers; ++weather) {
        const Stretches stretches = Of(weather);
        if (stretches.early.empty()) continue;
        const Rates early = Over(stretches.early);
        const Rates late = Over(stretches.late);
        fmt::print(
            "per {} minute, over the first {} and the last {}: {:.1f} and {:.1f} backend requests, {:.1f} and {:.1f} "
            "other web requests, {:.1f} and {:.1f} ad loads; {} and {} promises pending in the median minute at its "
            "quietest\n",
            kWeatherNames[weather], stretches.early.size(), stretches.late.size(), early.backend, late.backend,
            early.web, late.web, early.adLoads, late.adLoads, early.pending, late.pending);
    }
    std::fflush(stdout);
}

}  // namespace Playtest
