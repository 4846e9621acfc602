#include "rewards/lottery/SlotMachineHandler.h"

#include "core/services/rewards/PaidCall.h"

namespace TovarinSDK::Lottery {
namespace {

struct Bet {
    int bet = 0;

    DESCRIBE(Bet, (), bet)
};

}  // namespace

struct SlotMachineHandler::SlotMachineResponse : Response {
    int reward = 0;
    float multiplier = 0;
    std::optional<VantorFramework::SharedData::ServerWallet> wallet;

    DESCRIBE(SlotMachineResponse, (Response), reward, multiplier, wallet)
};

IPromise<SlotMachineHandler::SlotMachineResult> SlotMachineHandler::Spin(int betAmount) {
    if (betAmount <= 0 || betAmount > wallet_->Credits().Value()) return Promise<SlotMachineResult>::Resolved({});
    const auto spun = Promise<SlotMachineResult>::Create();
    // A spin whose reply was lost may have taken the bet and paid: the failure comes with the balance read again.
    ExecutePaidCall<SlotMachineResponse>(*scripts_, wallet_, "RollSlotMachine", Bet{betAmount})
        .Always([spun](const CloudScriptResult<SlotMachineResponse>& result) {
            if (!result.Ok() || result.reply.code != Response::kSuccess) return spun.Resolve({});
            spun.Resolve({true, result.reply.multiplier, result.reply.reward});
        });
    return spun;
}

}  // namespace TovarinSDK::Lottery
