#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types/Describe.h"
#include "core/Framework.h"
#include "engine/assets/Asset.h"

namespace VantorFramework::SharedData {

/// `RewardAvailable` is done but not claimed; `Completed` is claimed too.
enum class OfferStatus { Available, InProgress, Expired, RewardAvailable, Completed, Deleted };
DESCRIBE_ENUM(OfferStatus, Available, InProgress, Expired, RewardAvailable, Completed, Deleted)

/// An offer of the offer wall, as it is configured.
struct Offer {
    std::string title;
    std::string id;

    /// The backend title of the advertised app.
    std::string titleId;

    /// Counted from accepting it; 0 for no limit.
    int hoursLimit = 0;
    int reward = 0;
    std::string iconUrl;
    std::string storeUrl;
    std::string desc;

    DESCRIBE(Offer, (), title, id, titleId, hoursLimit, reward, iconUrl, storeUrl, desc)
};

/// An offer and the player's state of it.
struct OfferData {
    struct Data {
        std::string id;
        std::string titleId;
        bool completed = false;
        bool claimed = false;

        /// The Unix second at which the player accepted it; 0 before that.
        std::int64_t startTimestamp = 0;
        bool deleted = false;

        DESCRIBE(Data, (), id, titleId, completed, claimed, startTimestamp, deleted)
    };

    Offer config;
    Data data;

    DESCRIBE(OfferData, (), config, data)
};

class OfferWallConfig final : public Asset {
public:
    std::vector<Offer> offers;

    DESCRIBE(OfferWallConfig, (Asset), offers)
};

}  // namespace VantorFramework::SharedData
