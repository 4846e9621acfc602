#pragma once

#include <memory>

#include "rewards/lottery/DailyLotteryHandler.h"
#include "rewards/lottery/InstantLotteryHandler.h"
#include "rewards/lottery/SlotMachineHandler.h"

namespace TovarinSDK::Lottery {

/// The entry point to the server's games of chance. Not a module: whoever needs it calls `Init`. Main thread only.
class Lottery {
public:
    Lottery() = delete;

    /// Boots the SDK if need be, then loads the configuration and the server's state. Rejects when the raffle's data
    /// cannot be fetched; nothing tries again until the next call.
    static IPromise<> Init();
    static bool Initialized();

    /// Null before the SDK has booted.
    static std::shared_ptr<const LotteryConfig> Config();

    /// Each raises `InvalidOperationError` until `Initialized`.
    static InstantLotteryHandler& Instant();
    static DailyLotteryHandler& Daily();
    static SlotMachineHandler& SlotMachine();

private:
    static void Load();
};

}  // namespace TovarinSDK::Lottery
