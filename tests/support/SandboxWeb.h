#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Clock.h"
#include "sandbox/web/Traffic.h"
#include "sandbox/web/WebServices.h"
#include "support/TempFolder.h"

namespace Testing {

/// The outside world's web for a test: the sandbox's services with the shipped settings, on the test's clock and a
/// seeded generator. It has a folder of its own, so it outlasts restarts of the app and can serve several devices.
class SandboxWeb {
public:
    explicit SandboxWeb(std::shared_ptr<Engine::Clock> clock, std::uint64_t seed = 1);

    /// Sends the running engine's requests here; needed again after each restart. With `url`, they go to the
    /// `morvane-sandbox` or `WebServer` there instead, still past the switches.
    void Connect(const std::string& url = {});

    /// Sets the date of the device, whose clock this is, and leaves the server's as it was.
    void ShiftDeviceDate(Engine::ManualClock& clock, double seconds);

    /// Moves the server's date on by a session ticket's lifetime as the app sends the first request of this
    /// `Sandbox::WebCall` name, which is thus the first to meet the ended session. The device's date stays.
    void EndTheSessionAt(const std::string& name);

    /// The fault switches, and the record of calls.
    Sandbox::Traffic& Traffic() { return *traffic_; }
    Sandbox::WebServices& Services() { return *services_; }
    Sandbox::Backend& Backend() { return services_->GameBackend(); }

    /// The first player who logged in. Throws when nobody has.
    std::string Player() { return Backend().Players().at(0); }
    int Balance() { return Backend().BalanceOf(Player()); }

private:
    TempFolder folder_;
    /// How far the device's date is ahead of the server's.
    Base::TimeSpan deviceLead_;
    std::shared_ptr<Sandbox::Traffic> traffic_ = std::make_shared<Sandbox::Traffic>();
    std::shared_ptr<Sandbox::WebServices> services_;
};

/// A player who speaks to the backend directly, in JSON text: for setting up accounts, scores and saves.
class WirePlayer {
public:
    /// Logs in, creating the account when it is new.
    WirePlayer(const Sandbox::WebServices& services, const std::string& customId, const std::string& title = "SANDBOX");

    /// Returns the operation's `data`, or the name of its error as a JSON string.
    std::string Call(const std::string& operation, const std::string& json) const;
    /// Returns the cloud function's result, or the name of the script's error as a JSON string.
    std::string Run(const std::string& function, const std::string& argumentJson = "null") const;

    std::string id;
    std::string ticket;

private:
    const Sandbox::WebServices& services_;
};

}  // namespace Testing
