#pragma once

#include <string>

#include "base/events/Event.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// The kinds of task that an offer can set.
namespace OfferWalls {

inline constexpr const char* REACH_LEVEL = "reach_level";
inline constexpr const char* SPEND_TIME = "spend_time";
inline constexpr const char* WATCH_ADS = "watch_ads";

}  // namespace OfferWalls

/// The advertised app's end of an offer wall: it tells the backend of the tasks that the player has done here.
class IOfferWallReceiver : public virtual IModule {
public:
    /// With the offer's id and its reward.
    Event<std::string, int> OnOfferCompleted;

    virtual IPromise<> CompleteOffer(const std::string& id) = 0;

    DESCRIBE(IOfferWallReceiver, (IModule))
};

}  // namespace VantorFramework::Core
