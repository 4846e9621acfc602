/*
 * Keeps the player's offers and carries out accepting, deleting and claiming on the server.
 * ReadOffers replaces the whole list, while Act runs a single action whose reply UpdateOffer
 * writes into the matching entry. Status and time left are not stored but worked out from an
 * offer's data and the server clock when asked for. Entries are shared pointers, so views that
 * hold one see such updates in place.
 */
#include "rewards/offers/TovarinOfferWall.h"

#include "base/numbers/Saturating.h"
#include "core/async/MapResult.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/device/IServerTime.h"
#include "core/services/rewards/IWalletManager.h"
#include "core/services/rewards/PaidCall.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::Tovarin {

using namespace SharedData;

namespace {

struct OfferName {
    std::string offerId;
    std::string titleId;

    DESCRIBE(OfferName, (), offerId, titleId)
};

}  // namespace

// Despite its name this is the reply to GetOfferWalls. The list starts present but empty:
// ReadOffers accepts an empty list as no offers and rejects an absent one.
struct TovarinOfferWall::GetOfferWallDataRequest {
    std::optional<std::vector<OfferData>> offers{std::in_place};

    DESCRIBE(GetOfferWallDataRequest, (), offers)
};

// The reply to both AcceptOffer and DeleteOffer. Act demands a code of 200, so the default 0 is a
// failure.
struct TovarinOfferWall::AcceptOfferRequest {
    std::optional<std::string> error;
    int code = 0;
    std::optional<OfferData::Data> offer;

    DESCRIBE(AcceptOfferRequest, (), error, code, offer)
};

struct TovarinOfferWall::ClaimOfferRewardRequest {
    std::optional<std::string> error;
    int code = 0;
    // ClaimOfferReward does not read this; it takes the balance from the wallet module.
    std::optional<ServerWallet> wallet;
    std::optional<OfferData::Data> offer;

    DESCRIBE(ClaimOfferRewardRequest, (), error, code, wallet, offer)
};

void OpenStorePage(const Offer& offer) {
    if (!offer.storeUrl.empty()) Platform::Device().OpenUrl(offer.storeUrl);
}

// cloudScript_ must be set before the fetch, which uses it. The promise resolves even if the first
// fetch fails, leaving the list empty.
IPromise<> TovarinOfferWall::GetInitPromise() {
    cloudScript_ = App().GetModule<ICloudScriptManager>();
    if (const auto auth = App().GetModule<ICloudAuthentication>()) {
        auth->OnPlayerChanged.Add(this, &TovarinOfferWall::Auth_OnPlayerChanged);
    }
    const auto started = Promise<>::Create();
    FetchOffersData().Always([started] { started.Resolve(); });
    return started;
}

// The time is reset with the list; otherwise a fetch soon after the change would be skipped and
// the new player would see no offers. Nothing is fetched here.
void TovarinOfferWall::Auth_OnPlayerChanged() {
    offers_.clear();
    lastFetchTime_ = 0;
}

// Filters a copy of the list, so deleted entries stay in offers_. The entries themselves are
// shared, not copied.
std::vector<TovarinOfferWall::Entry> TovarinOfferWall::GetOffers() {
    std::vector<Entry> offers = offers_;
    std::erase_if(offers, [](const Entry& entry) { return entry->data.deleted; });
    return offers;
}

// With a minimum of 60 and a read at 1000, a call at 1030 resolves without a request and one at
// 1060 reads again. A failed read does not move lastFetchTime_, so it does not delay the next.
IPromise<> TovarinOfferWall::FetchOffersData() {
    if (SaturatingSubtract(Now(), lastFetchTime_) < minTimeBetweenDataFetch_) return Promise<>::Resolved();
    return ReadOffers();
}

// Skips the interval check, as Act needs fresh data after an unclear outcome. Entries are created
// anew, so UpdateOffer no longer reaches those handed out earlier.
IPromise<> TovarinOfferWall::ReadOffers() {
    const auto fetched = Promise<>::Create();
    cloudScript_->ExecuteCloudScript<GetOfferWallDataRequest>("GetOfferWalls", nullptr)
        .Always(Bind([this, fetched](const CloudScriptResult<GetOfferWallDataRequest>& result) {
            if (!result.Ok() || !result.reply.offers) return fetched.Reject(Error(EnumName(result.code)));
            lastFetchTime_ = Now();
            offers_.clear();
            for (const OfferData& offer : *result.reply.offers) offers_.push_back(std::make_shared<OfferData>(offer));
            fetched.Resolve();
        }));
    return fetched;
}

// Zero also stands for not started, completed or unlimited, so it does not by itself mean expired.
// With a limit of 2 hours and a start at 1000, a clock at 4600 gives 1 hour and one at 11800 gives
// -1 hour.
TimeSpan TovarinOfferWall::GetTimeLeft(const OfferData& offerData) {
    const auto& [config, data] = offerData;
    if (data.startTimestamp == 0 || data.completed || config.hoursLimit == 0) return {};
    const auto elapsed = static_cast<double>(SaturatingSubtract(Now(), data.startTimestamp));
    return TimeSpan::FromHours(config.hoursLimit) - TimeSpan::FromSeconds(elapsed);
}

// Order matters: deleted overrides the rest, and completed comes before the time check, so a
// finished offer does not expire. The limit is tested first because GetTimeLeft gives zero for an
// unlimited offer, which would read as expired.
OfferStatus TovarinOfferWall::GetStatus(const OfferData& offerData) {
    const auto& [config, data] = offerData;
    if (data.deleted) return OfferStatus::Deleted;
    if (data.completed) return data.claimed ? OfferStatus::Completed : OfferStatus::RewardAvailable;
    if (data.startTimestamp == 0) return OfferStatus::Available;
    return config.hoursLimit != 0 && GetTimeLeft(offerData) <= TimeSpan() ? OfferStatus::Expired
                                                                          : OfferStatus::InProgress;
}

// Success needs both a call that went through and a 200 in the reply itself. If the server may
// have run a failed call, the offers are read again before rejecting, and the original error is
// reported however that read ends.
template <class Reply>
IPromise<Reply> TovarinOfferWall::Act(const std::string& function, const Offer& offer, bool paying) {
    const auto acted = Promise<Reply>::Create();
    const OfferName name{offer.id, offer.titleId};
    const auto call = paying ? ExecutePaidCall<Reply>(*cloudScript_, App().GetModule<IWalletManager>(), function, name)
                             : cloudScript_->ExecuteCloudScript<Reply>(function, name, true);
    call.Always(Bind([this, acted](const CloudScriptResult<Reply>& result) {
        if (result.Ok() && result.reply.code == 200) return acted.Resolve(result.reply);
        const Error failure(result.Ok() ? result.reply.error.value_or(EnumName(result.code)) : "No response");
        if (!result.MayHaveRun()) return acted.Reject(failure);
        ReadOffers().Always([acted, failure] { acted.Reject(failure); });
    }));
    return acted;
}

// The store page opens only on success. The offer is captured by value because the reply comes
// after the caller's reference may have gone.
IPromise<TovarinOfferWall::Entry> TovarinOfferWall::AcceptOffer(const Offer& offer) {
    const IPromise<AcceptOfferRequest> acted = Act<AcceptOfferRequest>("AcceptOffer", offer);
    const auto accepted =
        MapResult(acted, [this](const AcceptOfferRequest& reply) { return UpdateOffer(reply.offer); });
    acted.Done([offer] { OpenStorePage(offer); });
    return accepted;
}

// The entry is not erased: it takes over the server's data, and GetOffers hides it once that is
// marked deleted.
IPromise<> TovarinOfferWall::DeleteOffer(const Offer& offer) {
    return Act<AcceptOfferRequest>("DeleteOffer", offer).Then([this](const AcceptOfferRequest& reply) {
        UpdateOffer(reply.offer);
    });
}

IPromise<ClaimedOffer> TovarinOfferWall::ClaimOfferReward(const Offer& offer) {
    return MapResult(
        Act<ClaimOfferRewardRequest>("ClaimOfferReward", offer, true), [this](const ClaimOfferRewardRequest& reply) {
            // The balance shown, which is the reply's unless a later one overtook it.
            IWalletManager& wallet = *App().GetModule<IWalletManager>();
            return ClaimedOffer{Wallet{wallet.Credits().Value(), wallet.Country()}, UpdateOffer(reply.offer)};
        });
}

// Both ids must match. Only the data is overwritten, not the config, and null is returned when the
// reply has no offer or none matches.
TovarinOfferWall::Entry TovarinOfferWall::UpdateOffer(const std::optional<OfferData::Data>& offer) {
    for (const Entry& entry : offers_) {
        if (!offer || entry->data.id != offer->id || entry->data.titleId != offer->titleId) continue;
        entry->data = *offer;
        return entry;
    }
    return nullptr;
}

// The server's clock in seconds, the unit GetTimeLeft assumes.
std::int64_t TovarinOfferWall::Now() const {
    return App().ServerTime()->Now().Value();
}

}  // namespace VantorFramework::Tovarin
