#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/types/Describe.h"
#include "core/Framework.h"

namespace VantorFramework::SharedData {

/// What the backend reports with every reward.
struct Wallet {
    /// The balance of the rewards currency.
    int rubyCredits = 0;
    /// None when the backend gave none.
    std::optional<std::string> country;

    DESCRIBE(Wallet, (), rubyCredits, country)
};

/// A wallet as one reply gives it, under the same keys as `Wallet`.
struct ServerWallet {
    /// None in a reply that gives no balance, which is no answer about the balance: not 0.
    std::optional<int> rubyCredits;
    std::optional<std::string> country;
    /// The server's count of the player's ledger changes when the balance was taken: of two balances, the one with the
    /// larger count is the later. None from a backend that keeps no count.
    std::optional<std::int64_t> version;

    DESCRIBE(ServerWallet, (), rubyCredits, country, version)
};

}  // namespace VantorFramework::SharedData
