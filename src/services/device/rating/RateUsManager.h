#pragma once

#include <vector>

#include "core/modules/Module.h"
#include "core/services/device/IRateUsManager.h"

namespace VantorFramework::RateUsManager {

class RateUsConfig final : public ModuleConfig {
    DESCRIBE(RateUsConfig, (ModuleConfig))
};

/// Asks for a rating until the player has given one. A star thanks the player once, and resolves every request that
/// an undecided player has left pending.
class RateUsManager final : public Module, public IRateUsManager {
public:
    struct RateUsState {
        bool wasGameRated = false;
        DESCRIBE(RateUsState, (), wasGameRated)
    };

    IPromise<bool> TryToRateUs() override;

private:
    IPromise<> GetInitPromise() override;
    void OnGameRated();

    RateUsState state_;
    std::shared_ptr<const RateUsConfig> config_;
    std::vector<Promise<bool>> requests_;

    DESCRIBE(RateUsManager, (Module, IRateUsManager))
    ATTRIBUTES(Configurable<RateUsConfig>())
};

}  // namespace VantorFramework::RateUsManager
