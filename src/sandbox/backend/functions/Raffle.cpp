/*
 * Runs a lottery in which a player registers tickets for the next draw and claims the reward once
 * its time has come. Each handler starts from GetRaffleData, which loads the stored record and
 * brings it up to the call's time; registering and claiming then change that copy and store it
 * back. Tickets and past outcomes live in the record, while the numbers drawn are shared through
 * the draws table. Payment goes through the ledger, under a reason made from the raffle's id.
 */
#include <set>

#include <fmt/format.h>

#include "base/numbers/Saturating.h"
#include "sandbox/backend/functions/Functions.h"
#include "sandbox/backend/functions/LotteryRules.h"

namespace Sandbox {
namespace {

constexpr char kRecord[] = "raffle";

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

struct Raffle {
    int id = 0;
    std::vector<int> numbers;
    std::int64_t timestamp = 0;
    DESCRIBE(Raffle, (), id, numbers, timestamp)
};

struct Outcome {
    int id = 0;
    std::vector<TicketResult> ticketResults;
    Raffle raffle;
    DESCRIBE(Outcome, (), id, ticketResults, raffle)

    int TotalReward() const {
        int total = 0;
        for (const TicketResult& result : ticketResults) total = Base::SaturatingAdd(total, result.reward);
        return total;
    }
};

/// While a player holds tickets, the "next" raffle stays theirs, even once it is drawn.
struct RaffleData {
    int nextRaffleId = 0;
    std::vector<Ticket> tickets;
    std::vector<Outcome> raffleHistory;
    std::int64_t nextRaffleTimestamp = 0;
    bool rewardIsReady = false;
    std::int64_t now = 0;
    DESCRIBE(RaffleData, (), nextRaffleId, tickets, raffleHistory, nextRaffleTimestamp, rewardIsReady, now)
};

struct RegisterReply : Verdict {
    RaffleData data;
    DESCRIBE(RegisterReply, (Verdict), data)
};

struct ClaimReply : WalletVerdict {
    RaffleData data;
    int totalReward = 0;
    std::vector<TicketResult> ticketResults;
    Raffle raffle;
    DESCRIBE(ClaimReply, (WalletVerdict), data, totalReward, ticketResults, raffle)
};

// The payment is made under this text and looked up by it again in ClaimReward, so both must build
// it the same way.
std::string ReasonOf(const Outcome& outcome) {
    return fmt::format("raffle:{}", outcome.id);
}

RaffleRule RuleOf(const Call& call) {
    RaffleRule rule = LotteryRules::Of(call).dailyLottery;
    // GetRaffleData divides by the cooldown, so it must not be zero. Picking 6 different numbers
    // out of 5 would keep the loop in NumbersDrawnAt running forever.
    if (rule.cooldownHours < 1 || rule.numbersToPickAmount < 1 || rule.numbersToPickAmount > rule.totalNumbersAmount) {
        throw ScriptFailure("The daily lottery's settings allow no draw");
    }
    return rule;
}

RaffleData GetRaffleData(const Call& call) {
    RaffleData data = call.Load<RaffleData>(kRecord).value_or(RaffleData());
    // With tickets in hand the stored id and time stand, so a changed cooldown does not move a
    // draw that the player has already entered.
    if (data.tickets.empty()) {
        const std::int64_t period = RuleOf(call).cooldownHours * kSecondsPerHour;
        // Draws fall on multiples of the period. With a period of 100 and now at 250, 250 / 100 +
        // 1 gives raffle 3, drawn at 300; at 300 sharp it is raffle 4, drawn at 400.
        data.nextRaffleId = Base::SaturatingCast<int>(call.now / period + 1);
        data.nextRaffleTimestamp = data.nextRaffleId * period;
    }
    // Worked out afresh on each load, so the values in the stored record do not matter.
    data.rewardIsReady = call.now >= data.nextRaffleTimestamp;
    data.now = call.now;
    return data;
}

/// The same for all players: drawn when the first of them claims, and kept.
std::vector<int> NumbersDrawnAt(const Call& call, const RaffleRule& rule, std::int64_t time) {
    // A set keeps the numbers different and sorted, and OutcomeOf needs them sorted for its binary
    // search.
    std::set<int> numbers;
    for (const auto& row : call.database.Query("SELECT number FROM draws WHERE time = ?", {time})) {
        numbers.insert(Base::SaturatingCast<int>(row.Int(0)));
    }
    // Adds only what the table lacks: with a full set stored, nothing is drawn. A number that is
    // already in the set is not stored, and the loop draws again.
    while (std::ssize(numbers) < rule.numbersToPickAmount) {
        const auto number = static_cast<int>(call.Draw(1, rule.totalNumbersAmount));
        if (numbers.insert(number).second) call.database.Execute("INSERT INTO draws VALUES (?, ?)", {time, number});
    }
    return {numbers.begin(), numbers.end()};
}

Outcome OutcomeOf(const Call& call, const RaffleRule& rule, const RaffleData& data) {
    const std::vector<int> drawn = NumbersDrawnAt(call, rule, data.nextRaffleTimestamp);
    Outcome outcome{.id = data.nextRaffleId, .raffle = {data.nextRaffleId, drawn, data.nextRaffleTimestamp}};
    for (const Ticket& ticket : data.tickets) {
        TicketResult& result = outcome.ticketResults.emplace_back(TicketResult{ticket});
        // Each hit adds 1: a ticket of 8, 20, 31 against a draw of 3, 8, 20 has guessed 2.
        for (const int number : ticket.numbers) result.numbersGuessed += std::ranges::binary_search(drawn, number);
        // The count must match a prize exactly. Without a match the reward stays 0, and of two
        // prizes for the same count the later one holds.
        for (const RaffleRule::Prize& prize : rule.rewardsPerGuessedNumber) {
            if (prize.numbersGuessed == result.numbersGuessed) result.reward = prize.reward;
        }
    }
    return outcome;
}

RegisterReply RegisterTicket(const Call& call, const Ticket& ticket) {
    const RaffleRule rule = RuleOf(call);
    const std::set<int> distinct(ticket.numbers.begin(), ticket.numbers.end());
    // The size is compared first: the rule asks for at least one number, so the set is not empty
    // when its first and last elements are read.
    if (std::ssize(ticket.numbers) != rule.numbersToPickAmount || distinct.size() != ticket.numbers.size() ||
        *distinct.begin() < 1 || *distinct.rbegin() > rule.totalNumbersAmount) {
        throw Refusal(Refusal::kBadArgument, fmt::format("A ticket has {} different numbers from 1 to {}",
                                                         rule.numbersToPickAmount, rule.totalNumbersAmount));
    }
    RaffleData data = GetRaffleData(call);
    // Tickets for a draw that is already due must be claimed first, or a new ticket could join a
    // raffle whose numbers may be known.
    if (data.rewardIsReady) throw Refusal(Refusal::kNotAllowed, "The last draw is not claimed yet");
    if (std::ssize(data.tickets) >= rule.maximumTicketsPerRaffle)
        throw Refusal(Refusal::kNotAllowed, "No tickets are left");

    // Ids run from 1 within a raffle; the id that the caller sent is ignored.
    data.tickets.push_back({static_cast<int>(data.tickets.size()) + 1, ticket.numbers});
    call.Store(kRecord, data);
    return {{}, data};
}

/// A claim with no tickets repeats the last one's result, whose reply may have been lost, and pays nothing.
ClaimReply ClaimReward(const Call& call) {
    RaffleData data = GetRaffleData(call);
    if (data.rewardIsReady) {
        const RaffleRule rule = RuleOf(call);
        const Outcome& outcome = data.raffleHistory.emplace_back(OutcomeOf(call, rule, data));
        // Pay while the reference still names the new entry: erasing from the front of the history
        // below shifts the elements.
        LedgerOf(call).Pay(outcome.TotalReward(), ReasonOf(outcome));
        data.tickets.clear();
        // Drops the oldest first and keeps at least one entry even when the history size is 0,
        // because the reply reads the last one.
        while (std::ssize(data.raffleHistory) > std::max(rule.historySize, 1))
            data.raffleHistory.erase(data.raffleHistory.begin());
        call.Store(kRecord, data);
    } else if (!data.tickets.empty() || data.raffleHistory.empty()) {
        throw Refusal(Refusal::kNotAllowed, "There is no reward to claim");
    }
    const Outcome& last = data.raffleHistory.back();
    // What the ledger took, which is less than the tickets' total when that is negative or the balance is near full.
    const int paid = LedgerOf(call).PaidFor(ReasonOf(last));
    // Loading again after the tickets were cleared moves the data on to the coming raffle.
    return {SuccessWithWallet(call), GetRaffleData(call), paid, last.ticketResults, last.raffle};
}

}  // namespace

void AddRaffleFunctions(Handlers& functions) {
    functions.Add("GetDailyLotteryData", GetRaffleData);
    functions.Add("RegisterDailyLottery", RegisterTicket);
    functions.Add("ClaimDailyLotteryReward", ClaimReward);
}

}  // namespace Sandbox
