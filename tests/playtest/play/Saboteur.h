#pragma once

#include <cstdint>
#include <random>

#include "support/SandboxWeb.h"
#include "support/TestRun.h"

namespace Playtest {

/// Makes the outside world misbehave, as its seed decides: the network, the ads, the phone and a clumsy thumb.
class Saboteur {
public:
    Saboteur(std::uint64_t seed, Testing::TestRun& run, Testing::SandboxWeb& web);

    /// Call it once before every frame. True when the app is to be killed and started again now.
    [[nodiscard]] bool Act();

    /// Puts everything right; call `Act` no more.
    void Stop();

    /// The long spells of minutes that are on now: `kOutage` for the network away, `kUnfilled` for an ad network with
    /// nothing to fill.
    static constexpr unsigned kOutage = 1;
    static constexpr unsigned kUnfilled = 2;
    [[nodiscard]] unsigned Spells() const;

private:
    /// True about once in so many seconds.
    bool Every(double seconds);
    double Between(double least, double most);

    /// Gives the backend's session tickets a short life, so that the app must log in again while it plays.
    void EndSessions();
    Sandbox::Fault FaultForRequest();
    void UpsetAds();
    void UpsetPhone();
    void Fumble();

    std::mt19937_64 random_;
    Testing::TestRun& run_;
    Testing::SandboxWeb& web_;
    /// Of every hundred requests; each seed has its own weather.
    unsigned failingRequests_;
    double offlineUntil_ = 0;
    double outageUntil_ = 0;
    double unfilledUntil_ = 0;
    double pausedUntil_ = 0;
};

}  // namespace Playtest
