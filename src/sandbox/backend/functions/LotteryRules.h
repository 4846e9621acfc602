#pragma once

#include <string>
#include <vector>

#include "sandbox/backend/Call.h"

namespace Sandbox {

struct InstantLotteryRule {
    struct Prize {
        int amount = 0;
        /// In percent. What the prizes leave of 100 goes to the consolation prize.
        int chance = 0;
        DESCRIBE(Prize, (), amount, chance)
    };
    /// Locks the lottery until its counter reaches the target; playing it starts the count again.
    struct Condition {
        /// The one type that the sandbox counts: attempts at other lotteries.
        static constexpr char kOtherAttempts[] = "other_attempts";

        std::string type;
        int targetAmount = 0;
        DESCRIBE(Condition, (), type, targetAmount)
    };

    std::string id;
    /// The last of them starts the cooldown, after which they are all there again.
    int maximumAttempts = 0;
    int cooldownMinutes = 0;
    std::vector<Prize> possibleRewards;
    Condition condition;
    bool giveConsolatoryPrize = false;
    int minConsolatoryPrize = 0;
    int maxConsolatoryPrize = 0;
    DESCRIBE(InstantLotteryRule, (), id, maximumAttempts, cooldownMinutes, possibleRewards, condition,
             giveConsolatoryPrize, minConsolatoryPrize, maxConsolatoryPrize)
};

struct RaffleRule {
    struct Prize {
        int numbersGuessed = 0;
        int reward = 0;
        DESCRIBE(Prize, (), numbersGuessed, reward)
    };

    std::vector<Prize> rewardsPerGuessedNumber;
    int maximumTicketsPerRaffle = 5;
    int numbersToPickAmount = 4;
    /// Numbers run from 1 to this.
    int totalNumbersAmount = 55;
    int historySize = 30;
    /// Draws fall on its multiples, counted from the start of Unix time.
    int cooldownHours = 24;
    DESCRIBE(RaffleRule, (), rewardsPerGuessedNumber, maximumTicketsPerRaffle, numbersToPickAmount, totalNumbersAmount,
             historySize, cooldownHours)
};

struct SlotMachineRule {
    struct Slot {
        /// A weight among the slots.
        int chance = 0;
        double multiplier = 0;
        DESCRIBE(Slot, (), chance, multiplier)
    };

    std::vector<Slot> slots;
    DESCRIBE(SlotMachineRule, (), slots)
};

struct LotteryRules {
    std::vector<InstantLotteryRule> instantLotteries;
    RaffleRule dailyLottery;
    SlotMachineRule slotMachine;
    DESCRIBE(LotteryRules, (), instantLotteries, dailyLottery, slotMachine)

    static LotteryRules Of(const Call& call) { return call.Config<LotteryRules>("LotteryConfig"); }
};

}  // namespace Sandbox
