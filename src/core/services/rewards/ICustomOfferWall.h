#pragma once

#include <memory>
#include <vector>

#include "base/time/TimeSpan.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/records/Offer.h"
#include "core/records/Wallet.h"

namespace VantorFramework::Core {

struct ClaimedOffer {
    SharedData::Wallet wallet;
    std::shared_ptr<SharedData::OfferData> offer;
};

/// The rewards platform's own offer wall. The records that it hands out are its own, and follow every action.
class ICustomOfferWall : public virtual IModule {
public:
    /// Those of the last fetch that the player has not deleted.
    virtual std::vector<std::shared_ptr<SharedData::OfferData>> GetOffers() = 0;

    virtual IPromise<std::shared_ptr<SharedData::OfferData>> AcceptOffer(const SharedData::Offer& offer) = 0;
    virtual IPromise<> FetchOffersData() = 0;
    virtual TimeSpan GetTimeLeft(const SharedData::OfferData& offerData) = 0;
    virtual SharedData::OfferStatus GetStatus(const SharedData::OfferData& offerData) = 0;
    virtual IPromise<> DeleteOffer(const SharedData::Offer& offer) = 0;
    virtual IPromise<ClaimedOffer> ClaimOfferReward(const SharedData::Offer& offer) = 0;

    DESCRIBE(ICustomOfferWall, (IModule))
};

}  // namespace VantorFramework::Core
