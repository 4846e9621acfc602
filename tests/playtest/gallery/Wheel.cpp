/*
 * Follows the fortune wheel from loading through three spins to its cooldown, and then shows it
 * without its configuration. `spin` and `land` wait on the window's own buttons rather than on
 * fixed times, so a spin may take as long as it needs, with or without an ad before it.
 */
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "playtest/gallery/Gallery.h"
#include "rewards/wheel/FortuneWheelWindow.h"
#include "sandbox/ads/AdNetwork.h"

namespace Playtest {
namespace {

using namespace Engine;
using Sandbox::Fault;
using TovarinSDK::FortuneWheel::FortuneWheelWindow;

GALLERY(Wheel) {
    // Holds back the first answer for 5 seconds, so that the wheel can be pictured while loading;
    // the 6 seconds waited later outlast it.
    Traffic().Inject("GetDailyLotteryData", Fault::Delay(5), 1);
    Scenes::Load(kLevelScene);
    AwaitSdk();
    TapNamed("WheelButton");
    Shoot("wheel-loading");
    Seconds(6);
    Shoot("wheel-ready");

    const FortuneWheelWindow& window = *Scenes::Find<FortuneWheelWindow>();
    const auto await = [this](const auto& condition) {
        if (!RunUntil(condition)) throw Error("The spin is stuck");
    };
    const auto spin = [&] {
        TapNamed("Spin");
        await([&] {
            const auto& ads = RunState<Sandbox::AdNetwork>();
            // A spin may be paid for with an ad, which is closed once its countdown is over, or
            // the wait would not end.
            if (ads.IsShowingAd() && ads.HasCountedDown()) user.Tap(*ads.CloseButton());
            // The window hides its close button while the wheel turns, so its absence tells that
            // the spin has begun.
            return !window.closeButton->Owner().ActiveSelf();
        });
        Seconds(2);
    };
    const auto land = [&] { await([&] { return window.spinButton->interactable; }); };
    spin();
    Shoot("wheel-spinning");
    land();
    Frames(6);
    Shoot("wheel-won");
    for (int attempt = 0; attempt < 2; ++attempt) {
        spin();
        land();
    }
    Seconds(1);
    Shoot("wheel-cooldown");
    TapNamed("Close");
    Shoot("wheel-button-cooldown");
}

GALLERY(WheelUnavailable) {
    // Set before the boot, so that the app never gets its title data and has no wheel to show.
    Traffic().Inject("GetTitleData", Fault::Unavailable());
    BootSdk();
    Seconds(1);
    Tovarin::ShowFortuneWheel();
    Seconds(1);
    Shoot("wheel-unavailable");
    // The fault makes the app log errors, which are expected here. They are dropped, or `Take`
    // would count the series as failed.
    log.TakeErrors();
}

}  // namespace
}  // namespace Playtest
