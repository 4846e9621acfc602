#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/RunState.h"
#include "platform/ads/IAdNetwork.h"
#include "sandbox/ads/AdViews.h"

namespace Sandbox {

/// The ad network, reached with `RunState<AdNetwork>()`. Its test ads lie on the phone's own surface and run on real
/// time, so they go on while the app is paused under them. A full-screen ad takes the place of one that is on show.
class AdNetwork final : public Platform::IAdNetwork, public Engine::Subsystem {
public:
    /// Until a rewarded ad pays, and until an interstitial can be closed.
    static constexpr double kRewardSeconds = 5;
    static constexpr double kInterstitialSeconds = 2;

    struct Faults {
        /// Every load that ends meanwhile fails.
        bool noFill = false;
        /// A rewarded ad reports that it failed to show; an interstitial, which cannot report that, throws.
        bool failToShow = false;
        bool throwOnShow = false;
        double loadSeconds = 0.6;
        bool callbacksFromAnotherThread = false;
        /// Nothing that happens meanwhile is reported, as a real network now and then loses a callback: a load that
        /// ends is lost, filling nothing (a banner stays empty), and an ad closes or fails to show without a word.
        bool neverAnswers = false;
    };

    Faults faults;
    /// Whether the app has initialised the network in this run.
    bool initialized = false;
    /// The ad unit of every load of this run, oldest first.
    std::vector<std::string> requestedUnits;

    /// The full-screen ads that are loaded now can no longer be shown.
    void ExpireLoadedAds() { ++generation_; }

    /// The close button of the full-screen ad on show; null without one, or while it cannot be closed yet.
    Engine::Button* CloseButton() const { return screen_ ? screen_->CloseButton() : nullptr; }
    bool IsShowingAd() const { return shown_ != nullptr; }
    /// Whether the ad on show has counted down: it has paid its reward, or can be closed.
    bool HasCountedDown() const { return shown_ && countedDown_; }

    void Initialize(std::function<void()> onDone) override;
    std::shared_ptr<Platform::IFullScreenAd> CreateRewarded(const std::string& adUnitId,
                                                            Platform::AdCallbacks callbacks) override;
    std::shared_ptr<Platform::IFullScreenAd> CreateInterstitial(const std::string& adUnitId,
                                                                Platform::AdCallbacks callbacks) override;
    std::shared_ptr<Platform::IBannerAd> CreateBanner(const std::string& adUnitId, Platform::BannerEdge edge,
                                                      Platform::AdCallbacks callbacks) override;

    void OnHostFrame() override;

private:
    class FullScreenAd;
    class BannerAd;

    /// `onFilled` runs on the main thread, before the app hears of it.
    void Load(const std::string& adUnitId, const Platform::AdCallbacks& callbacks, std::function<void()> onFilled);
    void Open(std::shared_ptr<FullScreenAd> ad);
    void CountDown();
    void Close();
    const InventedGame& NextGame();

    /// Queues a callback of the app's for the end of the frame.
    void Tell(std::function<void()> callback);
    void Tell(const std::function<void(const std::string&)>& callback, std::string message);
    void DeliverCallbacks();

    Catalogue catalogue_;
    std::size_t adsShown_ = 0;
    int generation_ = 1;
    /// By the real time at which each ends.
    std::multimap<double, std::function<void()>> loads_;

    std::shared_ptr<FullScreenAd> shown_;
    std::unique_ptr<AdScreen> screen_;
    double shownAt_ = 0;
    bool countedDown_ = false;

    std::vector<std::function<void()>> callbacks_;
    std::jthread courier_;
};

}  // namespace Sandbox
