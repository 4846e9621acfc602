/*
 * Keeps one copy of the player's raffle data and answers questions about tickets, draw and history
 * from it. Reads, registrations and claims go to cloud scripts, and their replies come back
 * through `Keep`, which stores the data together with the moment it arrived; `Now` builds the
 * server's clock from the two. Most readers go through `Data`, which throws until a first reply is
 * held, so a fetch comes before them.
 */
#include "rewards/lottery/DailyLotteryHandler.h"

#include "core/services/rewards/PaidCall.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace TovarinSDK::Lottery {
namespace {

constexpr std::int64_t kDaySeconds = 86'400;
constexpr const char* kNoData = "Do FetchLotterySummary first, no data available";

/// Null for a call that went through and was not refused.
template <class Reply>
ErrorPtr FailureOf(const CloudScriptResult<Reply>& result) {
    if (!result.Ok()) return InvalidOperationError(EnumName(result.code)).Share();
    // Only replies built on `Response` carry a refusal code of their own; for the others a good
    // transport code is all there is to check.
    if constexpr (std::derived_from<Reply, Response>) {
        if (result.reply.code != Response::kSuccess) return Error(result.reply.error).Share();
    }
    return nullptr;
}

}  // namespace

struct DailyLotteryHandler::RegisterTicketResponse : Response {
    std::optional<DailyLotteryData> data;

    DESCRIBE(RegisterTicketResponse, (Response), data)
};

IPromise<> DailyLotteryHandler::FetchLotteryData() {
    // Without data the time left is zero, so the first fetch reaches the server. Zero itself
    // counts as due, in step with the `<=` in `IsCurrentRaffleEnded`.
    if (!othersData_ && GetTimeTillNextRaffle() > TimeSpan()) return Promise<>::Resolved();
    return ReadData();
}

void DailyLotteryHandler::ForgetPlayer() {
    othersData_ = true;
    // The rejection is swallowed because nobody waits for this read. After a failure `othersData_`
    // is still set, which makes the next `FetchLotteryData` read again.
    ReadData().Catch([](const ErrorPtr&) {});
}

IPromise<> DailyLotteryHandler::ReadData() {
    const auto fetched = Promise<>::Create();
    scripts_->ExecuteCloudScript<DailyLotteryData>("GetDailyLotteryData", nullptr)
        .Always(Bind([this, fetched](const CloudScriptResult<DailyLotteryData>& result) {
            if (const ErrorPtr failure = FailureOf(result)) return fetched.Reject(failure);
            Keep(result.reply);
            fetched.Resolve();
        }));
    return fetched;
}

IPromise<> DailyLotteryHandler::RegisterTicket(std::vector<int> numbers) {
    const auto registered = Promise<>::Create();
    scripts_->ExecuteCloudScript<RegisterTicketResponse>("RegisterDailyLottery", Ticket{0, std::move(numbers)}, true)
        .Always(Bind([this, registered](const CloudScriptResult<RegisterTicketResponse>& result) {
            // Has to come before the plain failure check: the server may have taken the ticket
            // although the call went wrong, and rejecting at once would leave the held tickets out
            // of date.
            if (result.MayHaveRun()) return ReadBack(FailureOf(result), registered);
            if (const ErrorPtr failure = FailureOf(result)) return registered.Reject(failure);
            Keep(result.reply.data);
            // Raised after `Keep` and before the promise settles, so listeners already see the new
            // tickets.
            OnDataUdpated.Raise();
            registered.Resolve();
        }));
    return registered;
}

IPromise<DailyRaffleResult> DailyLotteryHandler::ClaimReward() {
    const auto claimed = Promise<DailyRaffleResult>::Create();
    ExecutePaidCall<DailyLotteryRewardResponse>(*scripts_, wallet_, "ClaimDailyLotteryReward", nullptr)
        .Always(Bind([this, claimed](const CloudScriptResult<DailyLotteryRewardResponse>& result) {
            if (result.MayHaveRun()) return ReadBack(FailureOf(result), claimed);
            if (const ErrorPtr failure = FailureOf(result)) return claimed.Reject(failure);
            const DailyLotteryRewardResponse& reply = result.reply;
            Keep(reply.data);
            OnDataUdpated.Raise();
            claimed.Resolve({reply.raffle.numbers, reply.ticketResults, reply.totalReward, reply.raffle.timestamp});
        }));
    return claimed;
}

template <class Result>
void DailyLotteryHandler::ReadBack(const ErrorPtr& failure, const Promise<Result>& settled) {
    // `Always` settles the caller's promise even when this read fails too, and the caller gets the
    // failure of its own call, not that of the read.
    ReadData().Always(Bind([this, failure, settled] {
        OnDataUdpated.Raise();
        settled.Reject(failure);
    }));
}

DailyLotteryState DailyLotteryHandler::State() {
    if (Data().tickets.empty()) {
        // With a draw time of 100,000 and a clock at 150,000 the draw moves to 186,400, and until
        // then `FetchLotteryData` resolves without asking the server. `Data()` above has already
        // thrown if `data_` is empty.
        if (IsCurrentRaffleEnded()) data_->nextRaffleTimestamp = SaturatingAdd(data_->nextRaffleTimestamp, kDaySeconds);
        return DailyLotteryState::AcceptingTickets;
    }
    if (IsCurrentRaffleEnded() && Data().rewardIsReady) return DailyLotteryState::ReadyToClaimReward;
    // With a maximum of 3, two tickets still accept another and three wait for the draw.
    return GetAvaialbleTicketAmountLeft() > 0 ? DailyLotteryState::AcceptingTickets
                                              : DailyLotteryState::WaitingForRaffleResults;
}

std::int64_t DailyLotteryHandler::Now() const {
    // The field holds the real time of arrival, not a duration. If the server said 1,000 at real
    // time 50.0, a reading at 62.9 gives 1,012, as the fraction is cut off.
    return SaturatingAdd(Data().now, static_cast<std::int64_t>(Time::Real() - secondsSinceLastServerTimeReceived_));
}

TimeSpan DailyLotteryHandler::GetTimeTillNextRaffle() const {
    if (!data_) return {};
    return TimeSpan::FromSeconds(static_cast<double>(SaturatingSubtract(data_->nextRaffleTimestamp, Now())));
}

int DailyLotteryHandler::GetAvaialbleTicketAmountLeft() const {
    // Falls below zero if the configured maximum is less than the tickets held, which `State`
    // treats like none left.
    return SaturatingSubtract(GetConfig().maximumTicketsPerRaffle, static_cast<int>(Data().tickets.size()));
}

// Without data this logs an error and returns an empty list, where the readers that use `Data`
// throw.
std::vector<Ticket> DailyLotteryHandler::GetCurrentTickets() const {
    if (!data_) Log::Error(kNoData);
    return data_ ? data_->tickets : std::vector<Ticket>();
}

std::optional<DailyRaffleHistory> DailyLotteryHandler::GetLastRaffle() const {
    const auto& history = Data().raffleHistory;
    return history.empty() ? std::nullopt : std::optional(history.back());
}

const DailyLotteryData& DailyLotteryHandler::Data() const {
    if (!data_) throw InvalidOperationError(kNoData);
    return *data_;
}

void DailyLotteryHandler::Keep(const std::optional<DailyLotteryData>& data) {
    // The instant lotteries' cooldowns hang on this data too, so a reply without any leaves the last.
    if (!data) return;
    data_ = data;
    othersData_ = false;
    // Belongs with the new `now` in `data_`: setting one without the other would make `Now` jump.
    secondsSinceLastServerTimeReceived_ = Time::Real();
}

}  // namespace TovarinSDK::Lottery
