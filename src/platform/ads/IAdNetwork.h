#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Plug.h"

namespace Platform {

/// What the network tells of one ad. Any of them may be left empty. They come in order, never inside a call, and on a
/// thread of the network's choosing.
struct AdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    /// The ad covers the screen; of a banner, that it was tapped.
    std::function<void()> opening;
    /// These two come only from rewarded ads.
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> earnedReward;
    std::function<void()> closed;
};

/// An ad that covers the screen and pauses the app, once. The network keeps it while it loads or shows.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual void Load() = 0;
    /// False again once it was shown or has expired.
    virtual bool IsLoaded() const = 0;
    /// Throws when the show cannot be started.
    virtual void Show() = 0;
};

enum class BannerEdge { Top, Bottom };

/// A strip as wide as the screen. It appears once it is loaded, unless it is hidden, and goes with this object.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Call it, and its ads, on the main thread only.
class IAdNetwork {
public:
    /// Ads may be loaded before `onDone`, which comes as an ad's callbacks do.
    virtual void Initialize(std::function<void()> onDone) = 0;

    virtual std::shared_ptr<IFullScreenAd> CreateRewarded(const std::string& adUnitId, AdCallbacks callbacks) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitial(const std::string& adUnitId, AdCallbacks callbacks) = 0;
    virtual std::shared_ptr<IBannerAd> CreateBanner(const std::string& adUnitId, BannerEdge edge,
                                                    AdCallbacks callbacks) = 0;

protected:
    ~IAdNetwork() = default;
};

inline IAdNetwork& AdNetwork() {
    return Get<IAdNetwork>();
}

}  // namespace Platform
