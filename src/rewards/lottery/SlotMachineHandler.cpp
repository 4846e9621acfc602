#include "rewards/lottery/SlotMachineHandler.h"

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
    std::optional<VantorFramework::SharedData::Wallet> wallet;

    DESCRIBE(SlotMachineResponse, (Response), reward, multiplier, wallet)
};

IPromise<SlotMachineHandler::SlotMachineResult> SlotMachineHandler::Spin(int betAmount) {
    if (betAmount <= 0 || betAmount > wallet_->Credits().Value()) return Promise<SlotMachineResult>::Resolved({});
    const auto spun = Promise<SlotMachineResult>::Create();
    scripts_->ExecuteCloudScript<SlotMachineResponse>("RollSlotMachine", Bet{betAmount}, true)
        .Always(Bind([this, spun](const CloudScriptResult<SlotMachineResponse>& result) {
            // A spin whose reply was lost may have taken the bet and paid: the failure comes with the balance read
            // again.
            if (result.MayHaveRun()) {
                wallet_->Refresh().Always([spun] { spun.Resolve({}); });
                return;
            }
            if (!result.Ok() || result.reply.code != Response::kSuccess) return spun.Resolve({});
            wallet_->TakeBalance(result.reply.wallet);
            spun.Resolve({true, result.reply.multiplier, result.reply.reward});
        }));
    return spun;
}

}  // namespace TovarinSDK::Lottery
