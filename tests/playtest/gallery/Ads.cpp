/*
 * Takes the pictures of the consent window and of the three kinds of ad. The consent series starts
 * the SDK directly and leaves the window unanswered, while the ad series boots fully first and
 * closes one full-screen ad before it asks for the next.
 */
#include "engine/canvas/controls/Button.h"
#include "playtest/gallery/Gallery.h"
#include "sandbox/ads/AdNetwork.h"

namespace Playtest {
namespace {

using Sandbox::AdNetwork;

GALLERY(Consent) {
    Tovarin::Init();
    Seconds(3);
    Shoot("consent");
}

GALLERY(Ads) {
    auto& network = Engine::RunState<AdNetwork>();
    const auto closeAd = [&] {
        Seconds(AdNetwork::kRewardSeconds);
        // The network gives null when it has no button to close; then nothing is tapped.
        if (Engine::Button* close = network.CloseButton()) user.Tap(*close);
        Seconds(1);
    };
    BootSdk();
    Tovarin::SetBannerShown(true);
    Seconds(3);
    Shoot("ad-banner");

    Tovarin::ShowRewardedAd({}, false);
    Seconds(2.5);
    Shoot("ad-rewarded");
    Seconds(AdNetwork::kRewardSeconds);
    Shoot("ad-reward-earned");
    closeAd();

    Tovarin::ShowInterstitial({});
    Seconds(0.5);
    Shoot("ad-interstitial");
    closeAd();
}

}  // namespace
}  // namespace Playtest
