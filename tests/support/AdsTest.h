#pragma once

#include "core/services/ads/IAdsManager.h"
#include "engine/canvas/controls/Button.h"
#include "sandbox/ads/AdNetwork.h"
#include "sandbox/phone/AnalyticsSink.h"
#include "support/SdkTest.h"

namespace Testing {

/// The shipped SDK, not yet booted, with a player who watches the sandbox's ads.
class AdsTest : public SdkTest {
protected:
    static Sandbox::AdNetwork& Network() { return Engine::RunState<Sandbox::AdNetwork>(); }
    static VantorFramework::Core::IAdsManager& Ads() { return Get<VantorFramework::Core::IAdsManager>(); }
    static std::vector<std::string>& AnalyticsEvents() { return Engine::RunState<Sandbox::AnalyticsSink>().events; }

    /// Boots, and waits for the caches to fill.
    void BootWithAds() {
        BootSdk();
        Seconds(3);
    }

    /// These throw when no ad comes.
    void WaitForAd() {
        if (!RunUntil([] { return Network().IsShowingAd(); })) throw Base::Error("No ad is shown");
        Frames(2);
    }
    void WatchAd() {
        WaitForAd();
        if (!RunUntil([] { return Network().HasCountedDown(); })) throw Base::Error("The ad never ends");
        CloseAd();
    }
    void CloseAd() {
        WaitForAd();
        if (!Network().CloseButton()) throw Base::Error("The ad cannot be closed yet");
        user.Tap(*Network().CloseButton());
    }
};

}  // namespace Testing
