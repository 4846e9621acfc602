#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/modules/Module.h"
#include "core/services/backend/ICloudConfigManager.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/ICustomOfferWall.h"

namespace VantorFramework::Tovarin {

/// The rewards platform's offers. The server keeps them and decides when one is completed; nothing is stored here.
/// A failed action rejects with the server's error text, or with "No response"; one whose reply went wrong, which the
/// server may have carried out, first reads the offers back, and a claim the balance too.
class TovarinOfferWall final : public Module, public ICustomOfferWall {
public:
    using Entry = std::shared_ptr<SharedData::OfferData>;

    std::vector<Entry> GetOffers() override;

    /// Also opens the offer's store page. The entry is null when the reply names none that is listed.
    IPromise<Entry> AcceptOffer(const SharedData::Offer& offer) override;

    /// Makes no call within 10 s of a successful one.
    IPromise<> FetchOffersData() override;

    /// Negative when overdue; zero for an offer that is not running against a limit.
    TimeSpan GetTimeLeft(const SharedData::OfferData& offerData) override;
    SharedData::OfferStatus GetStatus(const SharedData::OfferData& offerData) override;
    IPromise<> DeleteOffer(const SharedData::Offer& offer) override;
    IPromise<ClaimedOffer> ClaimOfferReward(const SharedData::Offer& offer) override;

private:
    struct GetOfferWallDataRequest;
    struct AcceptOfferRequest;
    struct ClaimOfferRewardRequest;

    IPromise<> GetInitPromise() override;
    /// The offers held are the player's before: none is listed until the next fetch, which waits for no pause.
    void Auth_OnPlayerChanged();

    /// Resolves with the reply of an action that the server carried out. A `paying` one leaves the balance on show.
    template <class Reply>
    IPromise<Reply> Act(const std::string& function, const SharedData::Offer& offer, bool paying = false);
    /// However soon after the last.
    IPromise<> ReadOffers();
    Entry UpdateOffer(const std::optional<SharedData::OfferData::Data>& offer);
    std::int64_t Now() const;

    std::vector<Entry> offers_;
    Ref<ICloudScriptManager> cloudScript_;
    std::int64_t lastFetchTime_ = 0;
    std::int64_t minTimeBetweenDataFetch_ = 10;

    DESCRIBE(TovarinOfferWall, (Module, ICustomOfferWall))
    ATTRIBUTES(DependsOn<ICloudScriptManager, ICloudConfigManager>())
};

/// Opens an offer's store page, if it has one. The device refuses all but http and https.
void OpenStorePage(const SharedData::Offer& offer);

}  // namespace VantorFramework::Tovarin
