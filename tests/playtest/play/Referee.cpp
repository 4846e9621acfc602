#include "playtest/play/Referee.h"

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
#include "sandbox/phone/AnalyticsSink.h"

namespace Playtest {
namespace {

/// In seconds: the longest that one screen may last with the runner standing still, and that a level may take in all.
constexpr double kLongestStandstill = 60;
constexpr double kLongestLevel = 1200;

constexpr std::array kUpgradeKeys{"kick_level", "score_level", "speed_level"};

int NumberIn(const Text& text) {
    return ParseNumber<int>(text.GetText()).value_or(0);
}

void ExpectSaved(const char* key, int fallback, int expected) {
    const int saved = Preferences::GetInt(key, fallback);
    if (saved != expected) throw Error(fmt::format("the saved {} is {}, and should be {}", key, saved, expected));
}

}  // namespace

void Referee::Check(const Sight& sight) {
    CountDoubling();
    if (std::exchange(loads_, sight.Loads()) != sight.Loads()) {
        if (seen_.won) ReportLevel();
        seen_ = {};
    }
    if (const Testing::LevelView& view = sight.View()) {
        CountPurchases();
        CountOutcome(view);
        for (int axis = 0; axis < 3; ++axis) Mix(std::bit_cast<std::uint32_t>(view.RunnerPosition()[axis]));
        Mix(view.level->Score());
    }
    Mix(static_cast<int>(sight.What()));
    Mix(money_);

    ExpectSaved("money", 0, money_);
    ExpectSaved("current_level", 1, level_);
    if (money_ < 0) throw Error("the shop sold what the money did not cover");
    CheckProgress(sight);
}

void Referee::CheckKovits(const std::vector<Sandbox::LedgerEntry>& ledger, bool mustBeShown) {
    std::set<std::string> paid;
    kovits_ = 0;
    for (const auto& [amount, reason] : ledger) {
        kovits_ += amount;
        if (!paid.insert(reason).second && !reason.starts_with("lottery:")) throw Error(reason + " was paid twice");
    }
    Mix(kovits_);

    const SceneObject* label = Scenes::FindByName("TovarinBootstrap", Inactive::Include)->FindChild("KovitBalance");
    if (!label->ActiveInHierarchy()) {
        if (mustBeShown) throw Error("the Kovit balance is not shown");
        return;
    }
    const int shown = NumberIn(*label->GetComponent<Text>());
    if (shown != kovits_) throw Error(fmt::format("{} Kovits are shown, and the ledger holds {}", shown, kovits_));
}

void Referee::CountPurchases() {
    int bought = 0;
    for (std::size_t i = 0; i < upgrades_.size(); ++i) {
        const int upgrade = Preferences::GetInt(kUpgradeKeys[i]);
        if (std::exchange(upgrades_[i], upgrade) != upgrade) ++bought;
    }
    if (bought == 0) return;
    // What the shop took, not what a label said: the price shown and the price paid are the shop's to keep in step.
    const int paid = money_ - Preferences::GetInt("money");
    if (paid < 0) throw Error(fmt::format("a purchase brought in {} money", -paid));
    tally_.purchases += bought;
    tally_.spent += paid;
    money_ -= paid;
}

void Referee::CountOutcome(const Testing::LevelView& view) {
    const bool lost = view.level->IsLose();
    if (std::exchange(seen_.lost, lost) != lost) ++(lost ? tally_.losses : tally_.secondChances);
    if (!view.ShowsWin()) return;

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
    for (; eventsRead_ < events.size(); ++eventsRead_) {
        if (events[eventsRead_] != "money_x2") continue;
        if (!seen_.won || std::exchange(tally_.doubled, true)) throw Error("the winnings were paid again");
        money_ += tally_.won;
    }
}

void Referee::ReportLevel() {
    const double now = Time::Source().Seconds();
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

void Referee::CheckProgress(const Sight& sight) {
    const double now = Time::Source().Seconds();
    const int metre = sight.View() ? static_cast<int>(sight.View().RunnerPosition().x) : 0;
    if (std::exchange(lastMetre_, metre) != metre || sight.Seconds() == 0) lastHeadway_ = now;
    if (now - lastHeadway_ > kLongestStandstill || now - levelBegan_ > kLongestLevel) {
        throw Error(fmt::format("stuck in level {}, with {} showing", level_, EnumName(sight.What())));
    }
}

void Referee::Mix(std::uint64_t value) {
    hash_ = (hash_ ^ value) * 0x100000001b3;
    hash_ ^= hash_ >> 32;
}

}  // namespace Playtest
