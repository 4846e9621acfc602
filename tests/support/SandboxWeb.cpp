/*
 * Runs the sandbox's services on the test's clock, with a date that can differ from the device's.
 * The server's time is the clock's time minus `deviceLead_`, worked out anew at each reading, so a
 * change of that one field moves the server's date. `WirePlayer` goes past the transport and hands
 * its requests straight to the services.
 */
#include "support/SandboxWeb.h"

#include <random>

#include <fmt/format.h>

#include "base/json/Json.h"
#include "engine/net/Http.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "sandbox/backend/BackendSettings.h"
#include "sandbox/web/SandboxTransport.h"
#include "support/JsonPath.h"

namespace Testing {

// The time source holds `this`, so the object must stay in place for as long as the services are
// used.
SandboxWeb::SandboxWeb(std::shared_ptr<Engine::Clock> clock, std::uint64_t seed)
    : services_(std::make_shared<Sandbox::WebServices>(
          Engine::Application::AssetsFolder(), folder_.Path(),
          Sandbox::BackendSources{[this, clock] { return (clock->UtcNow() - deviceLead_).ToUnixSeconds(); },
                                  std::mt19937_64(seed)})) {}

void SandboxWeb::ShiftDeviceDate(Engine::ManualClock& clock, double seconds) {
    clock.ShiftDate(seconds);
    // The clock and the lead grow by the same amount, so their difference, which is the server's
    // date, stays the same.
    deviceLead_ = deviceLead_ + Base::TimeSpan::FromSeconds(seconds);
}

void SandboxWeb::EndTheSessionAt(const std::string& name) {
    const auto lifetime = static_cast<double>(Sandbox::SessionRules().ticketLifetimeSeconds);
    traffic_->DecideWith([this, name, lifetime, pending = true](const Sandbox::WebCall& call) mutable {
        // `pending` lives in the callback, so a repeat of the same call moves the date no further.
        if (pending && call.name == name) {
            pending = false;
            // A smaller lead puts the server later: with a lifetime of 100, a lead of 0 becomes
            // -100, and the server reads the clock's time plus 100.
            deviceLead_ = deviceLead_ - Base::TimeSpan::FromSeconds(lifetime);
        }
        return Sandbox::Fault();
    });
}

void SandboxWeb::Connect(const std::string& url) {
    Sandbox::SandboxTransport::Destination destination = url;
    if (url.empty()) destination = services_;
    Engine::Http::SetTransport(
        std::make_shared<Sandbox::SandboxTransport>(destination, traffic_, Engine::Time::Source()));
}

WirePlayer::WirePlayer(const Sandbox::WebServices& services, const std::string& customId, const std::string& title)
    : services_(services) {
    // This call goes out with `ticket` still empty; later ones carry the ticket it returns.
    const std::string login = Call(
        "LoginWithCustomID",
        fmt::format(R"({{"TitleId":"{}","CustomId":{},"CreateAccount":true}})", title, Base::Json::Write(customId)));
    id = ValueAt<std::string>(login, "PlayFabId");
    ticket = ValueAt<std::string>(login, "SessionTicket");
}

std::string WirePlayer::Call(const std::string& operation, const std::string& json) const {
    const Engine::HttpResponse reply = services_.Handle(
        {"POST", fmt::format("{}/Client/{}", Sandbox::kWebRoot, operation), {{"X-Authorization", ticket}}, json});
    return JsonAt(reply.body, reply.Succeeded() ? "data" : "error");
}

std::string WirePlayer::Run(const std::string& function, const std::string& argumentJson) const {
    // `argumentJson` goes in as it stands, so a string must bring its own quotes.
    const std::string data = Call(
        "ExecuteCloudScript", fmt::format(R"({{"FunctionName":"{}","FunctionParameter":{}}})", function, argumentJson));
    // A script's error comes inside the data of a call that succeeded, so it is looked for there.
    const std::string error = JsonAt(data, "Error/Error");
    return error.empty() ? JsonAt(data, "FunctionResult") : error;
}

}  // namespace Testing
