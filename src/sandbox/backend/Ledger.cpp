/*
 * Derives a player's balance from the sum of ledger rows instead of storing it. Pay and Spend
 * check their amount against that sum before Append inserts a row, which keeps the sum in range.
 * Check and insert are separate statements, so both have to run in the same transaction.
 */
#include "sandbox/backend/Ledger.h"

#include <algorithm>
#include <limits>

#include "base/numbers/Saturating.h"

namespace Sandbox {

int Ledger::Balance() const {
    const auto sum = database_.QueryFirst("SELECT max(0, sum(amount)) FROM ledger WHERE player = ?", {player_});
    return Base::SaturatingCast<int>(sum->Int(0));
}

std::int64_t Ledger::Version() const {
    // An aggregate without GROUP BY gives one row even for a player with no entries, so the result
    // can be dereferenced.
    return database_.QueryFirst("SELECT count(*) FROM ledger WHERE player = ?", {player_})->Int(0);
}

std::vector<LedgerEntry> Ledger::Entries() const {
    std::vector<LedgerEntry> entries;
    for (const auto& row :
         database_.Query("SELECT amount, reason FROM ledger WHERE player = ? ORDER BY id", {player_})) {
        entries.push_back({Base::SaturatingCast<int>(row.Int(0)), row.Text(1)});
    }
    return entries;
}

bool Ledger::Has(const std::string& reason) const {
    return database_.QueryFirst("SELECT 1 FROM ledger WHERE player = ? AND reason = ? LIMIT 1", {player_, reason})
        .has_value();
}

int Ledger::PaidFor(const std::string& reason) const {
    // The sum of no rows is null in SQL; coalesce makes it 0.
    const auto sum = database_.QueryFirst("SELECT coalesce(sum(amount), 0) FROM ledger WHERE player = ? AND reason = ?",
                                          {player_, reason});
    return Base::SaturatingCast<int>(sum->Int(0));
}

int Ledger::Pay(std::int64_t amount, const std::string& reason) {
    // With room for 5 more, a payment of 8 pays 5; a negative one pays 0. An entry is written even
    // for 0, so Has finds the reason afterwards.
    const int paid = std::clamp(Base::SaturatingCast<int>(amount), 0, std::numeric_limits<int>::max() - Balance());
    Append(paid, reason);
    return paid;
}

int Ledger::PayOnce(std::int64_t amount, const std::string& reason) {
    return Has(reason) ? 0 : Pay(amount, reason);
}

bool Ledger::Spend(int amount, const std::string& reason) {
    if (amount <= 0 || amount > Balance()) return false;
    // The amount is positive here, so negating it cannot overflow.
    Append(-amount, reason);
    return true;
}

void Ledger::Append(int amount, const std::string& reason) {
    database_.Execute("INSERT INTO ledger (player, amount, reason) VALUES (?, ?, ?)", {player_, amount, reason});
}

}  // namespace Sandbox
