/*
 * Keeps a local copy of the player's instant lotteries, answers questions about attempts,
 * cooldowns and locks from it, and sends spins to the server. Queries join the buffered state with
 * the shared configuration by id and make no call. The copy changes in two ways: FetchLotteries
 * replaces it whole without raising an event, while a successful spin updates single entries
 * through UpdateLottery, which does raise one. Both public calls report failure in a resolved
 * value, so callers must look at the result type.
 */
#include "rewards/lottery/InstantLotteryHandler.h"

#include <algorithm>

#include "core/services/rewards/PaidCall.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "rewards/lottery/Lottery.h"

namespace TovarinSDK::Lottery {
namespace {

// Counts the resends after the first call, so an enrolment goes out at most three times.
constexpr int kRetries = 2;

struct InstantLotteryEvents {
    Event<InstantLotteryState> changed;
};

// Gives the first match, or null. The pointer leads into the vector itself, so it must not be kept
// past a change to it, such as the assignment in FetchLotteries.
template <class Records>
auto* FindById(Records& records, const std::string& id) {
    const auto found = std::ranges::find(records, id, &Records::value_type::id);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

struct InstantLotteryHandler::InstantLotteryData {
    std::vector<InstantLotteryState> instantLotteries;

    DESCRIBE(InstantLotteryData, (), instantLotteries)
};

// The reward and states are used only when the inherited code is kSuccess; see Apply.
struct InstantLotteryHandler::EnrollInstantLotteryResponse : Response {
    int reward = 0;
    InstantLotteryState state;
    std::vector<InstantLotteryState> affectedLotteries;
    std::optional<VantorFramework::SharedData::ServerWallet> wallet;

    DESCRIBE(EnrollInstantLotteryResponse, (Response), reward, state, affectedLotteries, wallet)
};

// With an unlock at 1000 and a clock at 940 this gives 60 seconds; at 1010 the difference is -10
// and is raised to zero. Lottery::Daily() throws until the lotteries are initialised, so this must
// not be called earlier.
TimeSpan Models::InstantLotteryState::GetCooldown() const {
    const std::int64_t seconds = SaturatingSubtract(unlockTimestamp, Lottery::Daily().Now());
    return TimeSpan::FromSeconds(static_cast<double>(std::max<std::int64_t>(seconds, 0)));
}

Event<InstantLotteryState>& InstantLotteryHandler::OnInstantLotteryChanged() {
    return RunState<InstantLotteryEvents>().changed;
}

// The buffer is written before the promise resolves, so a caller may read either the result or
// GetLotteries.
IPromise<std::vector<InstantLotteryState>> InstantLotteryHandler::FetchLotteries() {
    const auto fetched = Promise<std::vector<InstantLotteryState>>::Create();
    scripts_->ExecuteCloudScript<InstantLotteryData>("GetInstantLotteries", nullptr)
        .Always(Bind([this, fetched](const CloudScriptResult<InstantLotteryData>& result) {
            if (result.Ok()) instantLotteriesBuffer_ = result.reply.instantLotteries;
            fetched.Resolve(instantLotteriesBuffer_);
        }));
    return fetched;
}

// Clearing comes first because a failed fetch leaves the buffer as it is, which would keep the
// former player's states.
void InstantLotteryHandler::ForgetPlayer() {
    instantLotteriesBuffer_.clear();
    FetchLotteries();
}

const InstantLotteryConfig* InstantLotteryHandler::GetConfig(const std::string& id) const {
    return FindById(config_->instantLotteries, id);
}

// An unknown id gives zero, so IsOnCooldown is false for it.
TimeSpan InstantLotteryHandler::GetLotteryCooldown(const std::string& id) const {
    const InstantLotteryState* state = FindById(instantLotteriesBuffer_, id);
    return state ? state->GetCooldown() : TimeSpan();
}

// An unknown state is silently 0, while a state without a configuration is also logged. A maximum
// of 3 with 1 attempt made gives 2.
int InstantLotteryHandler::GetLotteryAttemptsLeft(const std::string& id) const {
    const InstantLotteryState* state = FindById(instantLotteriesBuffer_, id);
    if (!state) return 0;
    const InstantLotteryConfig* config = GetConfig(id);
    if (!config) Log::Error("InstantLotteryConfig with id '" + id + "' not found!");
    return config ? SaturatingSubtract(config->maximumAttempts, state->attemptsMade) : 0;
}

// With a target of 5, a counter of 3 gives locked, 3 of 5, and a counter of 7 gives unlocked, 5 of
// 5. A lottery that is unknown or has no condition gets the default Lock: open, 1 of 1.
InstantLotteryHandler::Lock InstantLotteryHandler::IsLocked(const std::string& id) const {
    const InstantLotteryState* state = FindById(instantLotteriesBuffer_, id);
    const InstantLotteryConfig* config = GetConfig(id);
    if (!state || !config || config->condition.targetAmount == 0 || config->condition.type.empty()) return {};
    const int target = config->condition.targetAmount;
    return {state->conditionCounter < target, std::min(state->conditionCounter, target), target};
}

// States for ids not in the buffer are dropped without an event. The copy is written before the
// event is raised, so a subscriber that queries the handler sees the new values.
void InstantLotteryHandler::UpdateLottery(const InstantLotteryState& state) {
    if (InstantLotteryState* buffered = FindById(instantLotteriesBuffer_, state.id)) {
        *buffered = state;
        OnInstantLotteryChanged().Raise(state);
    }
}

IPromise<LotteryResult> InstantLotteryHandler::Enroll(const std::string& id) {
    const auto enrolled = Promise<LotteryResult>::Create();
    Enroll(id, kRetries, enrolled);
    return enrolled;
}

// The branches go from certain to uncertain: an answer, no login, a call that may have run, and
// last a call that did not run, the one case that is sent again. Retries count 2, 1, 0, and the
// call made with 0 reports UnknownError.
void InstantLotteryHandler::Enroll(const std::string& id, int retriesLeft, const Promise<LotteryResult>& enrolled) {
    ExecutePaidCall<EnrollInstantLotteryResponse>(*scripts_, wallet_, "EnrollInstantLottery", id)
        .Always(Bind([this, id, retriesLeft, enrolled](const CloudScriptResult<EnrollInstantLotteryResponse>& result) {
            using enum CloudScriptResponseCode;
            if (result.Ok()) return enrolled.Resolve(Apply(id, result.reply));
            if (result.code == NotLoggedIn) return enrolled.Resolve({LotteryResultType::ConnectionError});
            // The server may have drawn and paid: sending it again would be another spin. What it did is read back
            // instead, so that the failure reported comes with the attempts as they now stand, as it does with the
            // balance.
            if (result.MayHaveRun()) {
                const LotteryResultType failure =
                    result.code == NoInternet ? LotteryResultType::ConnectionError : LotteryResultType::UnknownError;
                // Always, not Done on a checked result: the failure is reported whether or not the
                // fetch brought new states.
                FetchLotteries().Always([enrolled, failure] { enrolled.Resolve({failure}); });
            } else if (retriesLeft > 0) {
                Enroll(id, retriesLeft - 1, enrolled);
            } else {
                enrolled.Resolve({LotteryResultType::UnknownError});
            }
        }));
}

// Any code but kSuccess leaves the buffer untouched and gives InvalidRequest with a reward of 0.
LotteryResult InstantLotteryHandler::Apply(const std::string& id, const EnrollInstantLotteryResponse& reply) {
    LotteryResult result{LotteryResultType::InvalidRequest};
    if (reply.code == Response::kSuccess) {
        result = {LotteryResultType::Success, reply.reward};
        // The lottery's own state goes last, so it wins if the affected list names the same id.
        for (const InstantLotteryState& affected : reply.affectedLotteries) UpdateLottery(affected);
        UpdateLottery(reply.state);
    }
    if (!reply.error.empty()) Log::Error("Enroll Instant Lottery with id '" + id + "': " + reply.error);
    return result;
}

}  // namespace TovarinSDK::Lottery
