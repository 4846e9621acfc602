/*
 * Lists the offer wall and moves a player's offers from accepted to completed to claimed, or to
 * deleted. Accepting, deleting and claiming share ChangeOffer, which finds the rule, loads the
 * state, applies the change and stores the result. Completion is not an event: StateOf works it
 * out from the start time whenever a state is read. Rewards go through the ledger, and the wallet
 * in the reply is read after them.
 */
#include <vector>

#include <fmt/format.h>

#include "sandbox/backend/functions/Functions.h"

namespace Sandbox {
namespace {

struct Offer {
    std::string title;
    std::string id;
    std::string titleId;
    // For CanBeDoneInTime, 0 means no limit.
    int hoursLimit = 0;
    int reward = 0;
    std::string iconUrl;
    std::string storeUrl;
    std::string desc;
    DESCRIBE(Offer, (), title, id, titleId, hoursLimit, reward, iconUrl, storeUrl, desc)
};

/// No other app reports back to the sandbox, so an accepted offer's task counts as done after a while.
struct OfferRule : Offer {
    int completesAfterSeconds = 0;
    DESCRIBE(OfferRule, (Offer), completesAfterSeconds)

    std::string Key() const { return fmt::format("offer:{}:{}", titleId, id); }
    // The limit itself is too late: with one hour, a task of 3599 seconds can be done and one of
    // 3600 cannot.
    bool CanBeDoneInTime() const { return hoursLimit == 0 || completesAfterSeconds < hoursLimit * kSecondsPerHour; }
};

struct OfferRules {
    std::vector<OfferRule> offers;
    DESCRIBE(OfferRules, (), offers)

    static OfferRules Of(const Call& call) { return call.Config<OfferRules>("OfferWallConfig"); }
};

struct OfferState {
    std::string id;
    std::string titleId;
    bool completed = false;
    bool claimed = false;
    // 0 until the offer is accepted.
    std::int64_t startTimestamp = 0;
    // The record is kept with this mark, because without a record the offer would look new and
    // could be accepted again.
    bool deleted = false;
    DESCRIBE(OfferState, (), id, titleId, completed, claimed, startTimestamp, deleted)
};

struct OffersReply {
    struct Entry {
        // Holds only the Offer part of the rule, so completesAfterSeconds does not reach the
        // client.
        Offer config;
        OfferState data;
        DESCRIBE(Entry, (), config, data)
    };

    std::vector<Entry> offers;
    DESCRIBE(OffersReply, (), offers)
};

struct OfferRequest {
    std::string offerId;
    std::string titleId;
    DESCRIBE(OfferRequest, (), offerId, titleId)
};

struct OfferReply : WalletVerdict {
    OfferState offer;
    DESCRIBE(OfferReply, (WalletVerdict), offer)
};

struct ActionReply : WalletVerdict {
    int reward = 0;
    DESCRIBE(ActionReply, (WalletVerdict), reward)
};

OfferState StateOf(const Call& call, const OfferRule& rule) {
    // The initializer goes by position, so id and titleId must remain the first two fields of
    // OfferState.
    OfferState state = call.Load<OfferState>(rule.Key()).value_or(OfferState{rule.id, rule.titleId});
    const bool underWay = state.startTimestamp != 0 && !state.deleted && rule.CanBeDoneInTime();
    // Accepted at 1000 with 60 seconds to go, an offer is completed from 1060 on. The flag is only
    // ever set here, so one that was stored as completed stays so even if the rule later changes.
    if (underWay && call.now - rule.completesAfterSeconds >= state.startTimestamp) state.completed = true;
    return state;
}

// The change may throw to refuse the call, in which case nothing is stored. It runs before the
// wallet is read, so a payment made in it shows in the reply.
template <class Change>
OfferReply ChangeOffer(const Call& call, const OfferRequest& request, Change change) {
    for (const OfferRule& rule : OfferRules::Of(call).offers) {
        // Both ids have to match, as they do in the key of the stored record.
        if (rule.id != request.offerId || rule.titleId != request.titleId) continue;
        OfferState state = StateOf(call, rule);
        change(rule, state);
        call.Store(rule.Key(), state);
        return {SuccessWithWallet(call), state};
    }
    throw Refusal(Refusal::kUnknownId, "Unknown offer");
}

OffersReply GetOfferWalls(const Call& call) {
    OffersReply reply;
    for (const OfferRule& rule : OfferRules::Of(call).offers) reply.offers.push_back({rule, StateOf(call, rule)});
    return reply;
}

OfferReply AcceptOffer(const Call& call, const OfferRequest& request) {
    return ChangeOffer(call, request, [&](const OfferRule&, OfferState& state) {
        if (state.deleted) throw Refusal(Refusal::kNotAllowed, "The offer was deleted");
        // Accepting again succeeds but keeps the first start time, so the wait does not begin
        // anew.
        if (state.startTimestamp == 0) state.startTimestamp = call.now;
    });
}

OfferReply DeleteOffer(const Call& call, const OfferRequest& request) {
    return ChangeOffer(call, request, [](const OfferRule&, OfferState& state) { state.deleted = true; });
}

OfferReply ClaimOfferReward(const Call& call, const OfferRequest& request) {
    return ChangeOffer(call, request, [&](const OfferRule& rule, OfferState& state) {
        // A repeated claim succeeds without paying. This comes before the check for deletion, so
        // an offer that was claimed and then deleted still gets this answer.
        if (state.claimed) return;
        if (!state.completed || state.deleted) throw Refusal(Refusal::kNotAllowed, "The offer is not completed");
        // Pay does not look for earlier entries with this key; the claimed flag, stored by
        // ChangeOffer right after, is what prevents a second payment.
        LedgerOf(call).Pay(rule.reward, rule.Key());
        state.claimed = true;
    });
}

/// The call does not say which action it means, so a player is paid for one.
ActionReply CompleteOfferWallAction(const Call& call) {
    // The fixed reason allows one entry per player, and later calls report a reward of 0. If the
    // configured reward is 0 at the first call, that entry counts as well, and a later raise pays
    // nothing.
    const int reward = LedgerOf(call).PayOnce(ServerConfig::Of(call).offerWallActionReward, "offer wall action");
    return {SuccessWithWallet(call), reward};
}

}  // namespace

void AddOfferFunctions(Handlers& functions) {
    functions.Add("GetOfferWalls", GetOfferWalls);
    functions.Add("AcceptOffer", AcceptOffer);
    functions.Add("DeleteOffer", DeleteOffer);
    functions.Add("ClaimOfferReward", ClaimOfferReward);
    functions.Add("CompleteOfferWallAction", CompleteOfferWallAction);
}

}  // namespace Sandbox
