#pragma once

#include "base/events/Event.h"
#include "base/time/TimeSpan.h"
#include "rewards/lottery/DailyLotteryRecords.h"

namespace TovarinSDK::Lottery {

/// The number raffle that the server draws once a day. A failed call rejects with the server's error text, or with the
/// name of the transport code, and leaves the data as it was; a registration or a claim whose reply went wrong, which
/// the server may have served, first reads back the data (and a claim the balance) as they now stand.
class DailyLotteryHandler final : public LotteryHandler {
public:
    using LotteryHandler::LotteryHandler;

    /// Raised when a registration or a claim brings new data, or its read-back does.
    Event<> OnDataUdpated;

    /// Calls the server only once the next draw is due, or when the data held is another player's.
    IPromise<> FetchLotteryData();
    /// The data held is the player's before: it is read again now, and by every fetch until a read has come.
    void ForgetPlayer();
    IPromise<> RegisterTicket(std::vector<int> numbers);
    IPromise<DailyRaffleResult> ClaimReward();

    /// For a player without tickets, each reading moves a draw time that has passed on by one day.
    DailyLotteryState State();

    /// The server's clock in Unix seconds: what it last said, plus the real time since. The device's date plays no
    /// part.
    std::int64_t Now() const;

    bool IsCurrentRaffleEnded() const { return Data().nextRaffleTimestamp <= Now(); }
    /// Negative once the time has passed; zero without data.
    TimeSpan GetTimeTillNextRaffle() const;
    int GetAvaialbleTicketAmountLeft() const;

    std::vector<Ticket> GetCurrentTickets() const;
    std::vector<DailyRaffleHistory> GetHistory() const { return Data().raffleHistory; }
    std::optional<DailyRaffleHistory> GetLastRaffle() const;
    const DailyLotteryConfig& GetConfig() const { return config_->dailyLottery; }

private:
    struct RegisterTicketResponse;

    /// Whenever the draw is due or not.
    IPromise<> ReadData();
    /// Raises `InvalidOperationError` before the first fetch.
    const DailyLotteryData& Data() const;
    void Keep(const std::optional<DailyLotteryData>& data);
    /// Reads the data, then settles as `failure` does.
    template <class Result>
    void ReadBack(const ErrorPtr& failure, const Promise<Result>& settled);

    /// The real time at which `data_` arrived.
    double secondsSinceLastServerTimeReceived_ = 0;
    std::optional<DailyLotteryData> data_;
    bool othersData_ = false;
};

}  // namespace TovarinSDK::Lottery
