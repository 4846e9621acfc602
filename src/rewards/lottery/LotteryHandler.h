#pragma once

#include <memory>
#include <string>

#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/IWalletManager.h"
#include "rewards/lottery/LotteryConfig.h"

namespace TovarinSDK::Lottery {

namespace Models {

/// The base of the lottery functions' replies.
struct Response {
    static constexpr int kSuccess = 200;

    int code = 0;
    std::string error;

    DESCRIBE(Response, (), code, error)
};

}  // namespace Models

using namespace Configs;
using namespace Models;

/// What the handler of each game of chance works with. `Lottery` owns the handlers. Main thread only.
class LotteryHandler : public Tracked {
public:
    LotteryHandler(Ref<ICloudScriptManager> scripts, Ref<IWalletManager> wallet, std::shared_ptr<LotteryConfig> config)
        : scripts_(scripts), wallet_(wallet), config_(std::move(config)) {}

protected:
    Ref<ICloudScriptManager> scripts_;
    Ref<IWalletManager> wallet_;
    std::shared_ptr<LotteryConfig> config_;
};

}  // namespace TovarinSDK::Lottery
