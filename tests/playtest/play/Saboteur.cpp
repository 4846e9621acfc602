#include "playtest/play/Saboteur.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Application.h"
#include "sandbox/ads/AdNetwork.h"
#include "sandbox/backend/BackendSettings.h"

namespace Playtest {

using namespace Engine;
using Sandbox::Fault;

namespace {

constexpr double kDay = 86'400;
/// About once in so long, the network is away for minutes, and so are the ad network's fills.
constexpr double kOutageSeconds = 1800;

/// About once in so long, the backend ends the sessions that have lasted a while.
constexpr double kSessionSeconds = 600;

/// What a broken cloud function might return.
constexpr std::array kOddResults{"", "{}", "[]", "7", R"({"code":200})", R"({"code":"200","wallet":[]})"};

}  // namespace

Saboteur::Saboteur(std::uint64_t seed, Testing::TestRun& run, Testing::SandboxWeb& web)
    : random_(~seed), run_(run), web_(web), failingRequests_(5 + random_() % 40) {
    web_.Traffic().DecideWith([this](const Sandbox::WebCall&) { return FaultForRequest(); });
    if (random_() % 5 == 0) offlineUntil_ = Between(1, 60);
    EndSessions();
}

void Saboteur::EndSessions() {
    // Shortening the tickets' life ends the older ones at once.
    web_.Backend().SetTicketLifetime(static_cast<std::int64_t>(Between(30, 1800)));
}

unsigned Saboteur::Spells() const {
    const double now = run_.clock->Seconds();
    return (now < outageUntil_ ? kOutage : 0) | (now < unfilledUntil_ ? kUnfilled : 0);
}

bool Saboteur::Every(double seconds) {
    return Between(0, seconds) < Testing::TestRun::kFrame;
}

double Saboteur::Between(double least, double most) {
    return least + (most - least) * static_cast<double>(random_() >> 11) * 0x1p-53;
}

bool Saboteur::Act() {
    const double now = run_.clock->Seconds();
    if (Every(100)) offlineUntil_ = std::max(offlineUntil_, now + Between(1, 40));
    if (Every(kOutageSeconds)) offlineUntil_ = outageUntil_ = std::max(offlineUntil_, now + Between(60, 600));
    web_.Traffic().SetOffline(now < offlineUntil_);
    if (Every(kSessionSeconds)) EndSessions();
    UpsetAds();
    UpsetPhone();
    Fumble();
    return Every(200);
}

Fault Saboteur::FaultForRequest() {
    if (random_() % 100 >= failingRequests_) return {};
    switch (random_() % 9) {
        case 0: return Fault::RequestLost();
        case 1: return Fault::ReplyLost();
        case 2: return Fault::Silence();
        case 3: return Fault::Delay(Between(0.5, 20));
        case 4: return Fault::Unavailable();
        case 5: return Fault::ScriptError();
        case 6: return Fault::Garbage();
        case 7: return Fault::WrongTypes();
        default: {
            // Half of them after the function has run, as when a function's reply goes wrong on the way back.
            const Fault odd = Fault::FunctionResult(kOddResults[random_() % kOddResults.size()]);
            return random_() % 2 ? odd.AfterServing() : odd;
        }
    }
}

void Saboteur::UpsetAds() {
    auto& network = RunState<Sandbox::AdNetwork>();
    if (Every(15)) {
        network.faults = {.noFill = random_() % 4 == 0,
                          .failToShow = random_() % 5 == 0,
                          .throwOnShow = random_() % 10 == 0,
                          .loadSeconds = Between(0.1, 6),
                          .neverAnswers = random_() % 40 == 0};
    }
    if (Every(90)) network.ExpireLoadedAds();
    // Now and then the network has nothing to fill for minutes; what was drawn before holds again after a while.
    const double now = run_.clock->Seconds();
    if (Every(kOutageSeconds)) unfilledUntil_ = now + Between(60, 600);
    if (now < unfilledUntil_) network.faults.noFill = true;
}

void Saboteur::UpsetPhone() {
    const double now = run_.clock->Seconds();
    if (Every(20)) pausedUntil_ = now + (random_() % 2 ? Between(0, 0.05) : Between(0, 5));
    Application::SetPaused(Application::PauseReason::Minimised, now < pausedUntil_);
    Application::SetFocused(now >= pausedUntil_);
    if (Every(80)) web_.ShiftDeviceDate(*run_.clock, random_() % 2 ? Between(-3600, 3600) : Between(-400, 400) * kDay);
    if (Every(600)) Application::Quit();
}

void Saboteur::Fumble() {
    if (Every(15)) Input::Send(Input::KeyPress{Key::Escape});
    if (!Every(4)) return;
    // Often twice on the same spot, as an impatient player does.
    const Vec2 spot = Vec2(Screen::Size()) * Vec2{Between(0, 1), Between(0, 1)};
    const Vec2 target = random_() % 3 == 0 ? Input::PointerPosition() : spot;
    if (Input::PointerHeld()) Input::Send(Input::PointerRelease{Input::PointerPosition()});
    for (int taps = 1 + random_() % 2; taps > 0; --taps) {
        Input::Send(Input::PointerPress{target});
        Input::Send(Input::PointerRelease{target});
    }
}

void Saboteur::Stop() {
    web_.Traffic().Heal();
    web_.Backend().SetTicketLifetime(Sandbox::SessionRules().ticketLifetimeSeconds);
    RunState<Sandbox::AdNetwork>().faults = {};
    Application::SetPaused(Application::PauseReason::Minimised, false);
    Application::SetFocused(true);
}

}  // namespace Playtest
