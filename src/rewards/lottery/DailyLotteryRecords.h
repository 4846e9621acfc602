/*
 * Plain records for the daily raffle, linked by nesting. A ticket is carried whole inside its
 * result, and results sit beside the raffle they were judged against, both in the history and in
 * the reply to a claim. DailyLotteryData is the snapshot the other replies wrap.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rewards/lottery/LotteryHandler.h"

/// The daily raffle on the wire. Times are Unix seconds on the server's clock.
namespace TovarinSDK::Lottery::Models {

struct Ticket {
    int id = 0;
    std::vector<int> numbers;

    DESCRIBE(Ticket, (), id, numbers)
};

struct TicketResult {
    Ticket ticket;
    int numbersGuessed = 0;
    int reward = 0;

    DESCRIBE(TicketResult, (), ticket, numbersGuessed, reward)
};

struct DailyRaffle {
    int id = 0;
    std::vector<int> numbers;
    std::int64_t timestamp = 0;

    DESCRIBE(DailyRaffle, (), id, numbers, timestamp)
};

// Pairs one past raffle with the player's results in it, so nothing has to be looked up by id.
struct DailyRaffleHistory {
    int id = 0;
    std::vector<TicketResult> ticketResults;
    DailyRaffle raffle;

    DESCRIBE(DailyRaffleHistory, (), id, ticketResults, raffle)
};

struct DailyLotteryData {
    int nextRaffleId = 0;
    /// The player's tickets for the coming draw.
    std::vector<Ticket> tickets;
    /// Oldest first.
    std::vector<DailyRaffleHistory> raffleHistory;
    // Minus now, this gives the seconds left when the reply was built, whatever the device clock
    // says: 4600 - 1000 = 3600.
    std::int64_t nextRaffleTimestamp = 0;
    bool rewardIsReady = false;
    /// When the server built the reply.
    std::int64_t now = 0;

    DESCRIBE(DailyLotteryData, (), nextRaffleId, tickets, raffleHistory, nextRaffleTimestamp, rewardIsReady, now)
};

// The inherited code starts at 0, not kSuccess (200), so a default-built reply does not count as
// success.
struct DailyLotteryRewardResponse : Response {
    // Optional, so a reply without a snapshot differs from one whose fields are all zero.
    std::optional<DailyLotteryData> data;
    int totalReward = 0;
    std::vector<TicketResult> ticketResults;
    DailyRaffle raffle;
    std::optional<VantorFramework::SharedData::ServerWallet> wallet;

    DESCRIBE(DailyLotteryRewardResponse, (Response), data, totalReward, ticketResults, raffle, wallet)
};

struct DailyLotterySummary {
    DailyLotteryData data;

    DESCRIBE(DailyLotterySummary, (), data)
};

/// What a claim tells the game.
struct DailyRaffleResult {
    std::vector<int> ActualNumbers;
    std::vector<TicketResult> PlayerTickets;
    int TotalReward = 0;
    std::int64_t UnixTimestamp = 0;
};

// The enumerators are listed again in DESCRIBE_ENUM; keep both lists in step.
enum class DailyLotteryState : std::int32_t { AcceptingTickets, WaitingForRaffleResults, ReadyToClaimReward };
DESCRIBE_ENUM(DailyLotteryState, AcceptingTickets, WaitingForRaffleResults, ReadyToClaimReward)

}  // namespace TovarinSDK::Lottery::Models
