#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sandbox/backend/Call.h"
#include "sandbox/backend/Ledger.h"

namespace Sandbox {

void AddWalletFunctions(Handlers& functions);
void AddReportFunctions(Handlers& functions);
void AddProgressFunctions(Handlers& functions);
void AddOfferFunctions(Handlers& functions);
void AddLotteryFunctions(Handlers& functions);
void AddRaffleFunctions(Handlers& functions);

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;

/// Ends a cloud function with a `Verdict` other than 200, and takes back what it changed.
struct Refusal : Base::ErrorKind<Refusal> {
    static constexpr int kBadArgument = 400;
    static constexpr int kNotAllowed = 403;
    static constexpr int kUnknownId = 404;

    Refusal(int code, std::string message) : ErrorKind(std::move(message)), code(code) {}

    int code;
};

/// How the reply of every function that changes something begins.
struct Verdict {
    int code = 200;
    std::optional<std::string> error;
    DESCRIBE(Verdict, (), code, error)
};

struct Wallet {
    int rubyCredits = 0;
    std::string country;
    /// The ledger's version that the balance was taken at.
    std::int64_t version = 0;
    DESCRIBE(Wallet, (), rubyCredits, country, version)
};

/// How the reply of every function that may change the balance begins.
struct WalletVerdict : Verdict {
    Wallet wallet;
    DESCRIBE(WalletVerdict, (Verdict), wallet)
};

/// The settings that only the server reads.
struct ServerConfig {
    std::string liveVersion;
    std::string country;
    int offerWallActionReward = 0;
    DESCRIBE(ServerConfig, (), liveVersion, country, offerWallActionReward)

    static ServerConfig Of(const Call& call) { return call.Config<ServerConfig>("ServerConfig"); }
};

inline Ledger LedgerOf(const Call& call) {
    return {call.database, call.player};
}

/// A success, with the wallet as it now stands.
WalletVerdict SuccessWithWallet(const Call& call);

/// Refuses the call unless `amount` is positive and the balance covers it.
void Charge(const Call& call, int amount, const std::string& reason);

/// Like `FindById`, but refuses the call when there is no such item.
template <class Items>
auto& RequireById(Items& items, std::string_view id) {
    auto* item = FindById(items, id);
    if (!item) throw Refusal(Refusal::kUnknownId, "Unknown id");
    return *item;
}

}  // namespace Sandbox
