#pragma once

#include "rewards/lottery/LotteryHandler.h"

namespace TovarinSDK::Lottery {

class SlotMachineHandler final : public LotteryHandler {
public:
    struct SlotMachineResult {
        bool success = false;
        float multiplier = 0;
        int reward = 0;

        DESCRIBE(SlotMachineResult, (), success, multiplier, reward)
    };

    using LotteryHandler::LotteryHandler;

    /// Never rejects. A bet that is not positive, or is above the balance, fails without a call.
    IPromise<SlotMachineResult> Spin(int betAmount);

    const SlotMachineConfig& GetConfig() const { return config_->slotMachine; }

private:
    struct SlotMachineResponse;
};

}  // namespace TovarinSDK::Lottery
