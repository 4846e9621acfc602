#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/events/Event.h"
#include "base/time/TimeSpan.h"
#include "rewards/lottery/LotteryHandler.h"

namespace TovarinSDK::Lottery {

namespace Models {

struct InstantLotteryState {
    /// On the daily raffle's estimate of the server's clock; never negative.
    TimeSpan GetCooldown() const;

    int attemptsMade = 0;
    std::int64_t unlockTimestamp = 0;
    std::string id;
    int conditionCounter = 0;

    DESCRIBE(InstantLotteryState, (), attemptsMade, unlockTimestamp, id, conditionCounter)
};

enum class LotteryResultType : std::int32_t { Success, ConnectionError, UnknownError, InvalidRequest };
DESCRIBE_ENUM(LotteryResultType, Success, ConnectionError, UnknownError, InvalidRequest)

struct LotteryResult {
    LotteryResultType type = LotteryResultType::Success;
    int rewardAmount = 0;

    DESCRIBE(LotteryResult, (), type, rewardAmount)
};

}  // namespace Models

/// Named lotteries with a number of attempts, a cooldown and perhaps a condition that unlocks them. The server keeps
/// every counter; this holds a copy.
class InstantLotteryHandler final : public LotteryHandler {
public:
    struct Lock {
        bool locked = false;
        int current = 1;
        int target = 1;

        explicit operator bool() const { return locked; }
    };

    using LotteryHandler::LotteryHandler;

    /// Shared by all handlers, so subscribers outlast a reload.
    static Event<InstantLotteryState>& OnInstantLotteryChanged();

    /// Never rejects: after a failure it gives the states it had.
    IPromise<std::vector<InstantLotteryState>> FetchLotteries();
    const std::vector<InstantLotteryState>& GetLotteries() const { return instantLotteriesBuffer_; }
    /// The states held are the player's before: none is kept, and the new player's are read.
    void ForgetPlayer();

    /// Null for an unknown id.
    const InstantLotteryConfig* GetConfig(const std::string& id) const;

    bool IsOnCooldown(const std::string& id) const { return GetLotteryCooldown(id) > TimeSpan(); }
    TimeSpan GetLotteryCooldown(const std::string& id) const;
    int GetLotteryAttemptsLeft(const std::string& id) const;

    /// Whether the lottery's condition is still to be met, and how far it has come.
    Lock IsLocked(const std::string& id) const;

    /// Never rejects. A call that the server refused to run is sent again, at most twice. One that it may have run is
    /// not, since each run is a spin: the balance and the lotteries are read again before the failure is reported.
    IPromise<LotteryResult> Enroll(const std::string& id);

private:
    struct InstantLotteryData;
    struct EnrollInstantLotteryResponse;

    void Enroll(const std::string& id, int retriesLeft, const Promise<LotteryResult>& enrolled);
    void UpdateLottery(const InstantLotteryState& state);
    LotteryResult Apply(const std::string& id, const EnrollInstantLotteryResponse& reply);

    std::vector<InstantLotteryState> instantLotteriesBuffer_;
};

}  // namespace TovarinSDK::Lottery
