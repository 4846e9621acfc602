#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/modules/Module.h"
#include "core/records/Wallet.h"
#include "core/services/backend/ICloudConfigManager.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/IOfferWallReceiver.h"

namespace VantorFramework::OfferWall {

/// Has the backend complete the actions of an outside offer wall. One that fails is kept on the device and tried again,
/// in later runs too, until the backend confirms it. A stored cache that this version cannot read whole is left as it
/// is, and every completion is refused while it stands.
class OfferWallReceiver final : public Module, public IOfferWallReceiver {
public:
    struct OfferWallCache {
        std::vector<std::string> completedOffers;
        std::vector<std::string> pendingOffers;
        DESCRIBE(OfferWallCache, (), completedOffers, pendingOffers)
    };

    struct CompleteOfferResponse {
        int code = 0;
        std::string error;
        int reward = 0;
        std::optional<SharedData::ServerWallet> wallet;
        DESCRIBE(CompleteOfferResponse, (), code, error, reward, wallet)
    };

    /// The promise tells of this one attempt; a retry that succeeds only raises `OnOfferCompleted`.
    IPromise<> CompleteOffer(const std::string& id) override;

private:
    IPromise<> GetInitPromise() override;

    bool IsCompleted(const std::string& id) const;
    void Confirm(const std::string& id, int reward);
    void KeepPending(const std::string& id);
    void TryToCompletePendingOffers();
    /// Every pending offer shares one wait, however many failures ask for it.
    void ScheduleRetry();
    void Store();

    Ref<ICloudScriptManager> cloudScript_;
    OfferWallCache cache_;
    bool cacheUnreadable_ = false;
    bool retryWaiting_ = false;

    DESCRIBE(OfferWallReceiver, (Module, IOfferWallReceiver))
    ATTRIBUTES(DependsOn<ICloudConfigManager, ICloudScriptManager>())
};

}  // namespace VantorFramework::OfferWall
