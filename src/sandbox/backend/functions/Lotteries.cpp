/*
 * Runs the instant lotteries and the slot machine. A lottery's attempts, cooldown and condition
 * counter are stored per player, and StateOf reads them and gives back attempts whose cooldown is
 * over. Enrolling checks that state, saves the used attempt, pays the prize and then counts the
 * attempt towards other lotteries. The slot machine stores nothing of its own: it takes the bet
 * from the ledger and pays the winnings into it. Both pick their outcome with DrawOutcome.
 */
#include "base/numbers/Saturating.h"
#include "sandbox/backend/functions/Functions.h"
#include "sandbox/backend/functions/LotteryRules.h"

namespace Sandbox {
namespace {

struct LotteryState {
    int attemptsMade = 0;
    // Unix seconds at which used-up attempts return; 0 until a first cooldown starts.
    std::int64_t unlockTimestamp = 0;
    std::string id;
    int conditionCounter = 0;
    DESCRIBE(LotteryState, (), attemptsMade, unlockTimestamp, id, conditionCounter)
};

struct LotteriesReply {
    std::vector<LotteryState> instantLotteries;
    DESCRIBE(LotteriesReply, (), instantLotteries)
};

struct EnrollReply : WalletVerdict {
    int reward = 0;
    LotteryState state;
    // The other lotteries whose counters this attempt raised.
    std::vector<LotteryState> affectedLotteries;
    DESCRIBE(EnrollReply, (WalletVerdict), reward, state, affectedLotteries)
};

struct Bet {
    int bet = 0;
    DESCRIBE(Bet, (), bet)
};

struct RollReply : WalletVerdict {
    int reward = 0;
    double multiplier = 0;
    DESCRIBE(RollReply, (WalletVerdict), reward, multiplier)
};

// Serves both as the name of the stored record and as the ledger reason of the prizes.
std::string KeyOf(const std::string& id) {
    return "lottery:" + id;
}

LotteryState StateOf(const Call& call, const InstantLotteryRule& rule) {
    LotteryState state = call.Load<LotteryState>(KeyOf(rule.id)).value_or(LotteryState{.id = rule.id});
    // Changes only the copy that is returned; the reset is saved when a caller stores the state.
    // The old timestamp may stay, since a past one blocks nothing.
    if (state.attemptsMade >= rule.maximumAttempts && call.now >= state.unlockTimestamp) state.attemptsMade = 0;
    return state;
}

/// The outcome whose share of `total` the draw falls in; null when it falls beyond them all.
template <class Outcome>
const Outcome* DrawOutcome(const Call& call, const std::vector<Outcome>& outcomes, std::int64_t total) {
    // With chances of 20 and 30 out of 100, a roll of 45 drops to 25 and then to -5, which picks
    // the second; a roll of 80 ends at 30 and picks none.
    std::int64_t roll = call.Draw(1, total);
    for (const Outcome& outcome : outcomes) {
        // The roll starts at 1 or more, so an outcome with a chance of zero or less is never
        // picked.
        roll -= std::max(outcome.chance, 0);
        if (roll <= 0) return &outcome;
    }
    return nullptr;
}

std::int64_t DrawPrize(const Call& call, const InstantLotteryRule& rule) {
    if (const auto* prize = DrawOutcome(call, rule.possibleRewards, 100)) return prize->amount;
    return rule.giveConsolatoryPrize ? call.Draw(rule.minConsolatoryPrize, rule.maxConsolatoryPrize) : 0;
}

/// Counts an attempt at `played` towards the lotteries that wait for it, and returns their new states.
std::vector<LotteryState> AdvanceConditions(const Call& call, const LotteryRules& rules, const std::string& played) {
    std::vector<LotteryState> advanced;
    for (const InstantLotteryRule& rule : rules.instantLotteries) {
        // The played lottery has just had its own counter reset, and its attempt must not count
        // towards itself.
        if (rule.id == played || rule.condition.type != InstantLotteryRule::Condition::kOtherAttempts) continue;
        LotteryState state = StateOf(call, rule);
        // A full counter stays at its target, so surplus attempts are not saved up, and the
        // lottery is not reported as changed.
        if (state.conditionCounter >= rule.condition.targetAmount) continue;
        ++state.conditionCounter;
        call.Store(KeyOf(rule.id), advanced.emplace_back(state));
    }
    return advanced;
}

LotteriesReply GetInstantLotteries(const Call& call) {
    LotteriesReply reply;
    for (const auto& rule : LotteryRules::Of(call).instantLotteries)
        reply.instantLotteries.push_back(StateOf(call, rule));
    return reply;
}

// The request is a bare JSON string, not an object.
EnrollReply EnrollInstantLottery(const Call& call, const std::string& id) {
    const LotteryRules rules = LotteryRules::Of(call);
    const InstantLotteryRule& rule = RequireById(rules.instantLotteries, id);
    LotteryState state = StateOf(call, rule);
    // StateOf has already returned attempts that are due, so the second test holds only during a
    // cooldown or when the rule allows no attempts.
    if (call.now < state.unlockTimestamp || state.attemptsMade >= rule.maximumAttempts) {
        throw Refusal(Refusal::kNotAllowed, "No attempts are left");
    }
    // A condition of a type other than kOtherAttempts locks too, and as nothing here raises its
    // counter, a positive target keeps it locked.
    if (!rule.condition.type.empty() && state.conditionCounter < rule.condition.targetAmount) {
        throw Refusal(Refusal::kNotAllowed, "The lottery is locked");
    }

    state.conditionCounter = 0;
    ++state.attemptsMade;
    // Only the last attempt starts the cooldown: with 60 minutes, one made at 1000 unlocks at
    // 4600.
    if (state.attemptsMade == rule.maximumAttempts)
        state.unlockTimestamp = call.now + rule.cooldownMinutes * kSecondsPerMinute;
    call.Store(KeyOf(id), state);

    // Paid before the reply is put together, so that its wallet includes the prize. The reward is
    // what the ledger accepted, which can be less than the prize drawn.
    const int reward = LedgerOf(call).Pay(DrawPrize(call, rule), KeyOf(id));
    return {SuccessWithWallet(call), reward, state, AdvanceConditions(call, rules, id)};
}

RollReply RollSlotMachine(const Call& call, const Bet& request) {
    const SlotMachineRule rule = LotteryRules::Of(call).slotMachine;
    std::int64_t totalChance = 0;
    for (const auto& slot : rule.slots) totalChance += std::max(slot.chance, 0);
    const auto* slot = DrawOutcome(call, rule.slots, totalChance);
    // Also reached when there are slots but none has a positive chance.
    if (!slot) throw Refusal(Refusal::kNotAllowed, "The slot machine has no slots");

    // The bet has to be charged before the winnings are paid, or a player could cover it with
    // them.
    Charge(call, request.bet, "slot machine bet");
    // A bet of 10 at a multiplier of 2.5 pays 25, a net gain of 15.
    const int reward = LedgerOf(call).Pay(Base::SaturatingCast<int>(request.bet * slot->multiplier), "slot machine");
    return {SuccessWithWallet(call), reward, slot->multiplier};
}

}  // namespace

void AddLotteryFunctions(Handlers& functions) {
    functions.Add("GetInstantLotteries", GetInstantLotteries);
    functions.Add("EnrollInstantLottery", EnrollInstantLottery);
    functions.Add("RollSlotMachine", RollSlotMachine);
}

}  // namespace Sandbox
