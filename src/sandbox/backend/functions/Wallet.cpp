#include "sandbox/backend/functions/Functions.h"

namespace Sandbox {
namespace {

struct SpendRequest {
    int amount = 0;
    DESCRIBE(SpendRequest, (), amount)
};

Wallet GetWallet(const Call& call) {
    return {LedgerOf(call).Balance(), ServerConfig::Of(call).country};
}

/// The argument is a JSON string that holds the request's JSON.
WalletVerdict SpendKovits(const Call& call, const std::string& requestJson) {
    Charge(call, Base::Json::Read<SpendRequest>(requestJson).amount, "spend");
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
