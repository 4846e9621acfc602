/*
 * Holds the settings as nested plain records under one asset, LotteryConfig, which the handlers
 * share through a single pointer. Lottery::Load goes on even when loading fails, so the default
 * values here are ones the game may run with. Fields are named again in DESCRIBE, and the two
 * lists should be kept in step.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "rewards/Rewards.h"

/// The lotteries' settings as the backend's title data holds them. The server draws every prize, so the client reads
/// only a few of them.
namespace TovarinSDK::Lottery::Configs {

struct RewardConfig {
    int amount = 0;
    int chance = 0;

    DESCRIBE(RewardConfig, (), amount, chance)
};

/// What unlocks a lottery. An empty type or a target of 0 is no condition.
struct Condition {
    // IsLocked tests only whether this is empty; it does not interpret the text.
    std::string type;
    // Compared with the state's conditionCounter: for a target of 5, a counter of 4 is locked and
    // 5 is open.
    int targetAmount = 0;

    DESCRIBE(Condition, (), type, targetAmount)
};

struct InstantLotteryConfig {
    std::string id;
    // Attempts left are this minus the state's attemptsMade.
    int maximumAttempts = 0;
    // The cooldown shown is not worked out from this but from the unlockTimestamp the server
    // sends.
    int cooldownMinutes = 0;
    std::vector<RewardConfig> possibleRewards;
    Condition condition;
    bool isSuper = false;
    bool giveConsolatoryPrize = false;
    int minConsolatoryPrize = 0;
    int maxConsolatoryPrize = 0;

    DESCRIBE(InstantLotteryConfig, (), id, maximumAttempts, cooldownMinutes, possibleRewards, condition, isSuper,
             giveConsolatoryPrize, minConsolatoryPrize, maxConsolatoryPrize)
};

struct RewardForNumberGuess {
    int numbersGuessed = 0;
    int reward = 0;

    DESCRIBE(RewardForNumberGuess, (), numbersGuessed, reward)
};

struct DailyLotteryConfig {
    std::vector<RewardForNumberGuess> rewardsPerGuessedNumber;
    int maximumTicketsPerRaffle = 5;
    int numbersToPickAmount = 4;
    int totalNumbersAmount = 55;
    int historySize = 30;
    int cooldownHours = 24;

    DESCRIBE(DailyLotteryConfig, (), rewardsPerGuessedNumber, maximumTicketsPerRaffle, numbersToPickAmount,
             totalNumbersAmount, historySize, cooldownHours)
};

struct SlotMachineReward {
    int chance = 0;
    // A spin's multiplier arrives in the server's reply; Spin does not look it up here.
    float multiplier = 0;

    DESCRIBE(SlotMachineReward, (), chance, multiplier)
};

struct SlotMachineConfig {
    std::vector<SlotMachineReward> slots;

    DESCRIBE(SlotMachineConfig, (), slots)
};

class LotteryConfig final : public Asset {
public:
    // Searched by id from the front, so the first of two equal ids is used. GetConfig returns
    // pointers into this vector, which a change to it can invalidate.
    std::vector<InstantLotteryConfig> instantLotteries;
    DailyLotteryConfig dailyLottery;
    SlotMachineConfig slotMachine;
    bool showWithdrawButton = false;
    bool testMode = false;
    bool resetCounterOnDaySkip = false;
    int dayInSeconds = 5184000;

    DESCRIBE(LotteryConfig, (Asset), instantLotteries, dailyLottery, slotMachine, showWithdrawButton, testMode,
             resetCounterOnDaySkip, dayInSeconds)
};

}  // namespace TovarinSDK::Lottery::Configs
