#include "monetization/offers/OfferWallReceiver.h"

#include <algorithm>
#include <utility>

#include "base/json/Json.h"
#include "base/text/Format.h"
#include "core/services/device/ISerializator.h"
#include "core/services/device/ITimer.h"
#include "core/services/rewards/PaidCall.h"

namespace VantorFramework::OfferWall {
namespace {

constexpr float kRetrySeconds = 10;

}  // namespace

IPromise<> OfferWallReceiver::GetInitPromise() {
    cloudScript_ = App().GetModule<ICloudScriptManager>();
    try {
        if (const auto stored = App().Serializator()->Read<OfferWallCache>(true)) {
            cache_ = *stored;
        } else {
            Store();
        }
    } catch (const Json::ParseError&) {
        // Another version's cache, or a damaged one: which offers it owes and which it has paid are unknown, so it is
        // kept for a version that reads it, and nothing is completed meanwhile, which could pay an offer twice.
        cacheUnreadable_ = true;
        return Promise<>::Resolved();
    }
    TryToCompletePendingOffers();
    return Promise<>::Resolved();
}

IPromise<> OfferWallReceiver::CompleteOffer(const std::string& id) {
    if (cacheUnreadable_) return Promise<>::Rejected(Error("The offer cache cannot be read"));
    if (IsCompleted(id)) return Promise<>::Rejected(Error("Offer already completed"));

    const auto promise = Promise<>::Create();
    const auto settle = [this, id, promise](const CloudScriptResult<CompleteOfferResponse>& result) {
        if (result.Ok() && result.reply.code == 200) {
            promise.Resolve();
            Confirm(id, result.reply.reward);
        } else {
            KeepPending(id);
            promise.Reject(Error(result.Ok() ? result.reply.error : ToText(result.code)));
        }
    };
    // The balance shows what the server paid, also when the reply went wrong and the action stays pending.
    ExecutePaidCall<CompleteOfferResponse>(*cloudScript_, App().GetModule<IWalletManager>(), "CompleteOfferWallAction",
                                           nullptr)
        .Done(Bind(settle));
    return promise;
}

bool OfferWallReceiver::IsCompleted(const std::string& id) const {
    return std::ranges::count(cache_.completedOffers, id) > 0;
}

void OfferWallReceiver::Confirm(const std::string& id, int reward) {
    std::erase(cache_.pendingOffers, id);
    cache_.completedOffers.push_back(id);
    Store();
    OnOfferCompleted.Raise(id, reward);
}

void OfferWallReceiver::KeepPending(const std::string& id) {
    if (IsCompleted(id) || std::ranges::count(cache_.pendingOffers, id) > 0) return;
    cache_.pendingOffers.push_back(id);
    Store();
    ScheduleRetry();
}

void OfferWallReceiver::TryToCompletePendingOffers() {
    if (std::erase_if(cache_.pendingOffers, [this](const std::string& id) { return IsCompleted(id); }) > 0) Store();
    for (const std::string& id : std::vector(cache_.pendingOffers)) CompleteOffer(id);
    if (!cache_.pendingOffers.empty()) ScheduleRetry();
}

void OfferWallReceiver::ScheduleRetry() {
    if (std::exchange(retryWaiting_, true)) return;
    App().Timer()->WaitForUnscaled(kRetrySeconds).Done(Bind([this] {
        retryWaiting_ = false;
        TryToCompletePendingOffers();
    }));
}

void OfferWallReceiver::Store() {
    App().Serializator()->Serialize(cache_);
}

}  // namespace VantorFramework::OfferWall
