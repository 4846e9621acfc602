#include "sandbox/backend/functions/Functions.h"

namespace Sandbox {
namespace {

constexpr std::size_t kMaxSpendIdLength = 64;

struct SpendRequest {
    int amount = 0;
    /// Names the spend, so that sending it again, as after a reply that was lost, tells whether it was made instead
    /// of charging again.
    std::optional<std::string> spendId;
    DESCRIBE(SpendRequest, (), amount, spendId)
};

Wallet GetWallet(const Call& call) {
    const Ledger ledger = LedgerOf(call);
    return {ledger.Balance(), ServerConfig::Of(call).country, ledger.Version()};
}

/// The argument is a JSON string that holds the request's JSON.
WalletVerdict SpendKovits(const Call& call, const std::string& requestJson) {
    const auto request = Base::Json::Read<SpendRequest>(requestJson);
    if (request.spendId && (request.spendId->empty() || request.spendId->size() > kMaxSpendIdLength)) {
        throw Refusal(Refusal::kBadArgument, "A spend id has 1 to 64 characters");
    }
    const std::string reason = request.spendId ? "spend:" + *request.spendId : "spend";
    if (!request.spendId || !LedgerOf(call).Has(reason)) Charge(call, request.amount, reason);
    return SuccessWithWallet(call);
}

}  // namespace

WalletVerdict SuccessWithWallet(const Call& call) {
    return {{}, GetWallet(call)};
}

void Charge(const Call& call, int amount, const std::string& reason) {
    if (!LedgerOf(call).Spend(amount, reason)) {
        throw Refusal(Refusal::kBadArgument, "The amount is not positive, or is above the balance");
    }
}

void AddWalletFunctions(Handlers& functions) {
    functions.Add("GetWallet", GetWallet);
    functions.Add("SpendKovits", SpendKovits);
}

}  // namespace Sandbox
