/*
 * Plays an ad network on the host's frames. A load waits in loads_ until its real time has come
 * and then fills its ad; a full-screen ad pauses the app from Open until Close. OnHostFrame ends
 * due loads, counts down the ad on show and delivers callbacks last. The app's callbacks go
 * through Tell, which only queues them, so what a frame caused is reported at its end.
 */
#include "sandbox/ads/AdNetwork.h"

#include <utility>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "sandbox/phone/Toast.h"

namespace Sandbox {

using namespace Engine;
using Platform::AdCallbacks;

// Counts as loaded while loadedIn_ equals the network's generation. An ad filled in generation 1
// goes stale once ExpireLoadedAds makes it 2, with no list of ads to walk through.
class AdNetwork::FullScreenAd final : public Platform::IFullScreenAd,
                                      public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(AdNetwork& network, bool isRewarded, std::string unit, AdCallbacks listeners)
        : rewarded(isRewarded), callbacks(std::move(listeners)), network_(network), unit_(std::move(unit)) {}

    const bool rewarded;
    const AdCallbacks callbacks;

    void Load() override {
        // The captured pointer keeps the ad alive until its load ends, even if the app lets go of
        // it. The generation is read at the fill, so ads expired during the load do not spoil it.
        network_.Load(unit_, callbacks, [self = shared_from_this()] { self->loadedIn_ = self->network_.generation_; });
    }

    bool IsLoaded() const override { return loadedIn_ == network_.generation_; }

    void Show() override {
        if (!IsLoaded()) throw InvalidOperationError("The ad is not loaded");
        // Cleared before the faults are looked at, so a failed start uses the ad up too and it
        // must be loaded again.
        loadedIn_ = 0;
        const Faults& faults = network_.faults;
        if (faults.throwOnShow || (faults.failToShow && !rewarded))
            throw InvalidOperationError("The ad cannot be started");
        if (faults.failToShow) return network_.Tell(callbacks.failedToShow, "The ad could not be played");
        network_.Open(shared_from_this());
    }

private:
    AdNetwork& network_;
    const std::string unit_;
    /// The network's generation at the load; 0 while there is nothing to show.
    int loadedIn_ = 0;
};

class AdNetwork::BannerAd final : public Platform::IBannerAd, public Tracked {
public:
    BannerAd(AdNetwork& network, std::string unit, Platform::BannerEdge edge, AdCallbacks callbacks)
        : network_(network), unit_(std::move(unit)), edge_(edge), callbacks_(std::move(callbacks)) {}

    void Load() override { network_.Load(unit_, callbacks_, Bind(&BannerAd::Fill)); }
    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }

private:
    // A later load swaps in a new strip; hidden_ outlives it, so a banner hidden before its load
    // stays hidden.
    void Fill() {
        const InventedGame& game = network_.NextGame();
        strip_ = std::make_unique<BannerStrip>(game, edge_, Bind([this, title = game.title] {
                                                   RunState<Toast>().Show("A phone would open this ad's page", title);
                                                   network_.Tell(callbacks_.opening);
                                               }));
        SetHidden(hidden_);
    }

    void SetHidden(bool hidden) {
        hidden_ = hidden;
        if (strip_) strip_->SetShown(!hidden);
    }

    AdNetwork& network_;
    const std::string unit_;
    const Platform::BannerEdge edge_;
    const AdCallbacks callbacks_;
    std::unique_ptr<BannerStrip> strip_;
    bool hidden_ = false;
};

void AdNetwork::Initialize(std::function<void()> onDone) {
    initialized = true;
    Tell(std::move(onDone));
}

std::shared_ptr<Platform::IFullScreenAd> AdNetwork::CreateRewarded(const std::string& adUnitId, AdCallbacks callbacks) {
    return std::make_shared<FullScreenAd>(*this, true, adUnitId, std::move(callbacks));
}

std::shared_ptr<Platform::IFullScreenAd> AdNetwork::CreateInterstitial(const std::string& adUnitId,
                                                                       AdCallbacks callbacks) {
    return std::make_shared<FullScreenAd>(*this, false, adUnitId, std::move(callbacks));
}

std::shared_ptr<Platform::IBannerAd> AdNetwork::CreateBanner(const std::string& adUnitId, Platform::BannerEdge edge,
                                                             AdCallbacks callbacks) {
    return std::make_shared<BannerAd>(*this, adUnitId, edge, std::move(callbacks));
}

void AdNetwork::Load(const std::string& adUnitId, const AdCallbacks& callbacks, std::function<void()> onFilled) {
    requestedUnits.push_back(adUnitId);
    // The delay is fixed at the request, but the other faults are read when the load ends. The ad
    // is filled before its loaded callback is queued, so the app can show it from there.
    loads_.emplace(Time::Real() + faults.loadSeconds, [this, adUnitId, callbacks, onFilled = std::move(onFilled)] {
        if (faults.neverAnswers) return;
        if (adUnitId.empty()) return Tell(callbacks.failedToLoad, "No ad unit");
        if (faults.noFill) return Tell(callbacks.failedToLoad, "No fill");
        onFilled();
        Tell(callbacks.loaded);
    });
}

void AdNetwork::Open(std::shared_ptr<FullScreenAd> ad) {
    // Queues the old ad's closed ahead of the new one's opening. shown_ is set only after NextGame
    // and the screen have succeeded, so a throw there does not leave the app paused.
    Close();
    screen_ = std::make_unique<AdScreen>(NextGame(), ad->rewarded, [this] { Close(); });
    shown_ = std::move(ad);
    shownAt_ = Time::Real();
    countedDown_ = false;
    Application::SetPaused(Application::PauseReason::Covered, true);
    Tell(shown_->callbacks.opening);
}

// A rewarded ad opened at 100.0 has 1.8 s left at 103.2. Once countedDown_ is set the calls stop,
// so the reward is told once; an ad closed earlier pays none.
void AdNetwork::CountDown() {
    const double length = shown_->rewarded ? kRewardSeconds : kInterstitialSeconds;
    const double left = shownAt_ + length - Time::Real();
    screen_->ShowTimeLeft(left, length);
    if (left > 0) return;
    countedDown_ = true;
    if (shown_->rewarded) Tell(shown_->callbacks.earnedReward);
}

void AdNetwork::Close() {
    if (!shown_) return;
    screen_.reset();
    Application::SetPaused(Application::PauseReason::Covered, false);
    // Emptying shown_ makes a second Close do nothing. The queue gets its own copy of the
    // callback, which does not need the ad.
    Tell(std::exchange(shown_, nullptr)->callbacks.closed);
}

const InventedGame& AdNetwork::NextGame() {
    if (catalogue_.games.empty()) catalogue_ = Catalogue::Load(Application::AssetsFolder());
    if (catalogue_.games.empty()) throw InvalidOperationError("The sandbox has no games to advertise");
    // Full-screen ads and banners share one count: three games come up as 0, 1, 2, 0.
    return catalogue_.games[adsShown_++ % catalogue_.games.size()];
}

void AdNetwork::OnHostFrame() {
    while (!loads_.empty() && loads_.begin()->first <= Time::Real()) loads_.extract(loads_.begin()).mapped()();
    if (shown_ && !countedDown_) CountDown();
    DeliverCallbacks();
}

void AdNetwork::Tell(std::function<void()> callback) {
    if (callback && !faults.neverAnswers) callbacks_.push_back(std::move(callback));
}

void AdNetwork::Tell(const std::function<void(const std::string&)>& callback, std::string message) {
    // Binding an empty callback would give a non-empty one that throws when called, so it is
    // tested first.
    if (callback) Tell(std::bind_front(callback, std::move(message)));
}

void AdNetwork::DeliverCallbacks() {
    // The last frame's callbacks ran beside this one; waiting for them keeps the order.
    if (courier_.joinable()) courier_.join();
    if (callbacks_.empty()) return;
    // The queue is swapped out first, so what a callback queues waits for the next delivery.
    auto deliver = [batch = std::exchange(callbacks_, {})] {
        for (const auto& callback : batch) callback();
    };
    if (!faults.callbacksFromAnotherThread) return deliver();
    courier_ = std::jthread(std::move(deliver));
}

}  // namespace Sandbox
