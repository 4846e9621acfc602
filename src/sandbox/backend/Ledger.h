#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Database.h"

namespace Sandbox {

struct LedgerEntry {
    /// Negative for what was spent.
    int amount;
    /// What it was for: "quest:grab_reward:1", "lottery:fortune_wheel", "spend", "spend:<its id>".
    std::string reason;

    bool operator==(const LedgerEntry&) const = default;
};

/// One player's Kovits. Entries are only ever added, and their sum stays between 0 and the largest `int`.
class Ledger {
public:
    Ledger(Engine::Database& database, std::string player) : database_(database), player_(std::move(player)) {}

    int Balance() const;
    /// The number of entries, which grows with each: of two balances, the one taken at the larger version is the later.
    std::int64_t Version() const;
    std::vector<LedgerEntry> Entries() const;
    bool Has(const std::string& reason) const;
    /// The sum of the entries with this reason.
    int PaidFor(const std::string& reason) const;

    /// Returns what was paid, which is less than `amount` only when the balance cannot hold more.
    int Pay(std::int64_t amount, const std::string& reason);
    /// Pays nothing when the ledger has this reason already.
    int PayOnce(std::int64_t amount, const std::string& reason);

    /// False, and no entry, when `amount` is not positive or is above the balance.
    [[nodiscard]] bool Spend(int amount, const std::string& reason);

private:
    void Append(int amount, const std::string& reason);

    Engine::Database& database_;
    std::string player_;
};

}  // namespace Sandbox
