/*
 * Keeps an account of money, level and upgrades apart from the game's own, and throws `Error` once
 * the saved values disagree with it. Each frame, `Check` books doublings, purchases and wins, then
 * compares the totals with the preferences and looks for a standstill. What it sees also goes into
 * a running hash, which depends on the order of the values. The Kovit ledger is compared
 * separately, when the caller asks for it.
 */
#include "playtest/play/Referee.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "base/text/NumberText.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/shop/StartLevelController.h"
#include "sandbox/phone/AnalyticsSink.h"

namespace Playtest {
namespace {

/// In seconds: the longest that one screen may last with the runner standing still, and that a level may take in all.
constexpr double kLongestStandstill = 60;
constexpr double kLongestLevel = 1200;

constexpr std::array kUpgradeKeys{"kick_level", "score_level", "speed_level"};

// Text that does not parse counts as 0.
int NumberIn(const Text& text) {
    return ParseNumber<int>(text.GetText()).value_or(0);
}

// The fallback stands in for a key that has not been saved yet.
void ExpectSaved(const char* key, int fallback, int expected) {
    const int saved = Preferences::GetInt(key, fallback);
    if (saved != expected) throw Error(fmt::format("the saved {} is {}, and should be {}", key, saved, expected));
}

}  // namespace

void Referee::Check(const Sight& sight) {
    // Doublings come before the change of load: `ReportLevel` clears the winnings that a doubling
    // is worth, and `seen_.won` is reset with them.
    CountDoubling();
    if (std::exchange(loads_, sight.Loads()) != sight.Loads()) {
        if (seen_.won) ReportLevel();
        seen_ = {};
    }
    if (const Testing::LevelView& view = sight.View()) {
        CountPurchases();
        CountOutcome(view);
        // The bits of each coordinate are mixed, not a rounded value, so even the smallest drift
        // of the runner changes the hash.
        for (int axis = 0; axis < 3; ++axis) Mix(std::bit_cast<std::uint32_t>(view.RunnerPosition()[axis]));
        Mix(view.level->Score());
    }
    Mix(static_cast<int>(sight.What()));
    Mix(money_);

    ExpectSaved("money", 0, money_);
    ExpectSaved("current_level", 1, level_);
    // The saved money can match the account and still be wrong: with 30 in hand and a price of 50,
    // both come to -20.
    if (money_ < 0) throw Error("the shop sold what the money did not cover");
    CheckProgress(sight);
}

// Adds up the whole ledger afresh on each call. A reason may occur only once, except those that
// start with "lottery:". A hidden balance passes unless `mustBeShown` is set.
void Referee::CheckKovits(const std::vector<Sandbox::LedgerEntry>& ledger, bool mustBeShown) {
    std::set<std::string> paid;
    kovits_ = 0;
    for (const auto& [amount, reason] : ledger) {
        kovits_ += amount;
        if (!paid.insert(reason).second && !reason.starts_with("lottery:")) throw Error(reason + " was paid twice");
    }
    Mix(kovits_);

    const std::optional<int> shown = Sight::KovitsShown();
    if (!shown) {
        if (mustBeShown) throw Error("the Kovit balance is not shown");
        return;
    }
    if (*shown != kovits_) throw Error(fmt::format("{} Kovits are shown, and the ledger holds {}", *shown, kovits_));
}

// Finds purchases by the change in the saved upgrade levels since the last frame, and takes the
// amount paid from the drop in saved money. That works only while `money_` still holds the sum
// from before the purchase.
void Referee::CountPurchases() {
    const std::array before = upgrades_;
    for (std::size_t i = 0; i < upgrades_.size(); ++i) upgrades_[i] = Preferences::GetInt(kUpgradeKeys[i]);
    if (before == upgrades_) return;

    // The price each purchase should have cost, worked out from the shop's settings and the levels held before it.
    const auto* shop = Scenes::Find<StartLevelController>();
    if (!shop) throw Error("an upgrade was bought with no shop in the scene");
    const std::array<Price, 3> prices{
        Price{shop->defaultKickPrice, shop->kickStepUpgradePrice, 1},
        {shop->defaultScorePrice, shop->scoreStepUpgradePrice, std::max(shop->scoreUpgradesAtOnce, 1)},
        {shop->defaultSpeedPrice, shop->speedStepUpgradePrice, 1}};
    int bought = 0;
    std::int64_t due = 0;
    for (std::size_t i = 0; i < upgrades_.size(); ++i) {
        const Price& price = prices[i];
        // Levels may only rise, and by whole purchases: if the shop sells 5 score levels at once,
        // 5 to 10 passes and 5 to 8 throws.
        if (upgrades_[i] < before[i] || (upgrades_[i] - before[i]) % price.levels != 0) {
            throw Error(fmt::format("the saved {} went from {} to {}", kUpgradeKeys[i], before[i], upgrades_[i]));
        }
        for (int level = before[i]; level < upgrades_[i]; level += price.levels, ++bought) {
            // Each purchase costs one step more than the one before. With 5 levels at once and a
            // step of 20, going from 10 to 15 costs the first price plus 10 * 20 / 5 = 40.
            due += price.first + std::int64_t{level} * price.step / price.levels;
        }
    }
    // With the levels before it, the shop offers its upgrades for an ad instead once in so many.
    const std::int64_t count = std::int64_t{before[0]} + before[1] + before[2] + 1;
    // Only a single purchase in a frame may be free. With `upgradesInRowAds` at 4 and levels 1, 1
    // and 1 before it, the count is 4 and paying nothing is accepted; paying the full price passes
    // too.
    const bool mayBeFree = bought == 1 && count % std::max(shop->upgradesInRowAds, 1) == 0;
    const int paid = money_ - Preferences::GetInt("money");
    if (paid != due && !(paid == 0 && mayBeFree)) {
        throw Error(fmt::format("{} upgrades cost {} money, and the shop's prices come to {}", bought, paid, due));
    }
    tally_.purchases += bought;
    tally_.spent += paid;
    money_ -= paid;
}

void Referee::CountOutcome(const Testing::LevelView& view) {
    const bool lost = view.level->IsLose();
    // Within one load, a change to lost is a loss and a change back is a second chance. A restart
    // begins a new load, where `seen_` is cleared first, so it does not count as one.
    if (std::exchange(seen_.lost, lost) != lost) ++(lost ? tally_.losses : tally_.secondChances);
    if (!view.ShowsWin()) return;

    // The win shows for many frames, but is booked in the first alone.
    if (!std::exchange(seen_.won, true)) {
        tally_.blocks = view.StackSize();
        tally_.multiplier = view.finish->MaxFinishScore();
        tally_.won = NumberIn(*view.ui->finishScoreText);
        money_ += tally_.won;
        ++level_;
    }
}

void Referee::CountDoubling() {
    const std::vector<std::string>& events = RunState<Sandbox::AnalyticsSink>().events;
    // Reading goes on from where the last call stopped, so no event is booked twice.
    for (; eventsRead_ < events.size(); ++eventsRead_) {
        if (events[eventsRead_] != "money_x2") continue;
        if (!seen_.won || std::exchange(tally_.doubled, true)) throw Error("the winnings were paid again");
        money_ += tally_.won;
    }
}

void Referee::ReportLevel() {
    const double now = Time::Source().Seconds();
    // The win has already raised `level_`, so the level just finished is one less.
    fmt::print(
        "level {}: {:.0f} s, {} upgrades for {}, {} losses, {} second chances, {} blocks, x{:.2f}, won {}{}, money "
        "{}\n",
        level_ - 1, now - levelBegan_, tally_.purchases, tally_.spent, tally_.losses, tally_.secondChances,
        tally_.blocks, tally_.multiplier, tally_.won, tally_.doubled ? " twice" : "", money_);
    std::fflush(stdout);
    ++levelsDone_;
    levelBegan_ = now;
    tally_ = {};
}

// Headway is a change in the runner's whole metre or a screen that has just come up: moving from
// 3.2 to 3.9 is none. The level's time runs on through losses and restarts, as `ReportLevel` moves
// its start only after a win.
void Referee::CheckProgress(const Sight& sight) {
    const double now = Time::Source().Seconds();
    const int metre = sight.View() ? static_cast<int>(sight.View().RunnerPosition().x) : 0;
    if (std::exchange(lastMetre_, metre) != metre || sight.Seconds() == 0) lastHeadway_ = now;
    if (now - lastHeadway_ > kLongestStandstill || now - levelBegan_ > kLongestLevel) {
        throw Error(fmt::format("stuck in level {}, with {} showing", level_, EnumName(sight.What())));
    }
}

void Referee::Mix(std::uint64_t value) {
    // Multiplying carries differences upwards only, so the shift brings the high half back down
    // into the low one.
    hash_ = (hash_ ^ value) * 0x100000001b3;
    hash_ ^= hash_ >> 32;
}

}  // namespace Playtest
