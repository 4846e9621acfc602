#include "playtest/play/Playthrough.h"

#include <exception>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/wiring/Wiring.h"
#include "base/errors/Error.h"
#include "base/text/Strings.h"
#include "content/scenes/GameScenes.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scenes.h"
#include "game/save/SaveController.h"
#include "rewards/sdk/Tovarin.h"
#include "sandbox/ads/AdNetwork.h"

namespace Playtest {
namespace {

constexpr int kFramesToSettle = 120;
/// That a new start may take to show the Kovit balance, with the network sound.
constexpr double kSecondsForKovits = 10;

}  // namespace

Playthrough::Playthrough(PlayOptions options)
    : options_(std::move(options)), web_(run_.clock, options_.seed), player_(options_.seed) {
    // Shuffles seed themselves from the date.
    run_.clock->ShiftDate(static_cast<double>(options_.seed % 40000));
    web_.Traffic().SetOffline(options_.offline);
    if (!options_.shots.empty()) photographer_.emplace(options_.shots);
}

void Playthrough::Launch() {
    run_.Restart();
    referee_.Relaunched();
    relaunch_.Relaunched();
    if (auditor_) auditor_->Relaunched();
    Random::Seed(options_.seed * 1000 + launches_++);
    Wiring::Install();
    web_.Connect();
    RunState<Sandbox::AdNetwork>().faults.noFill = options_.offline;
    Scenes::Load(Content::kLoadingScene);
}

void Playthrough::PlayFrame() {
    if (Application::HasQuit() || (saboteur_ && saboteur_->Act())) {
        // Whatever ended the app, what it had kept must be there at the next start.
        if (!relaunch_.Waiting()) relaunch_.Remember();
        Launch();
        sight_.Look();
    }
    player_.Act(sight_);
    WatchFrame();
}

void Playthrough::WatchFrame() {
    run_.Frames();
    CheckLog();
    sight_.Look();
    player_.Watch();
    if (photographer_) photographer_->Watch(sight_);
    referee_.Check(sight_);
    secondChances_.Check(sight_);
    relaunch_.Check(sight_, LedgerKovits());
    if (auditor_) auditor_->Watch(saboteur_ ? saboteur_->Spells() : 0);
}

void Playthrough::CheckLog() {
    for (const std::string& error : run_.log.TakeErrors()) {
        // The engine names the source of an error that nobody handled; a promise complains when it is settled twice.
        const bool isDefect = Contains(error, " (in ") || error.starts_with("Trying to ");
        const bool isExpected =
            options_.faults || (options_.offline && error.starts_with("Cross-promotion stays hidden"));
        if (isDefect || !isExpected) throw Error("the log says: " + error);
    }
    run_.log.Clear();
}

void Playthrough::PlayToStartScreen() {
    do PlayFrame();
    while (sight_.What() != Showing::Start || sight_.Seconds() < 0.5);
}

void Playthrough::PlayLevels(int count) {
    for (const int goal = referee_.LevelsDone() + count; referee_.LevelsDone() < goal;) {
        const int done = referee_.LevelsDone();
        PlayFrame();
        if (referee_.LevelsDone() > done) CheckLevelsKovits();
    }
}

void Playthrough::CheckLevelsKovits() {
    if (saboteur_ || options_.offline) return;
    // Replies still on their way come in.
    for (int frame = 0; frame < kFramesToSettle; ++frame) WatchFrame();
    if (!TovarinSDK::Tovarin::Connected().Value()) return;
    referee_.CheckKovits(web_.Backend().LedgerOf(web_.Player()), false);
}

void Playthrough::PlayFor(double seconds) {
    for (const double end = run_.clock->Seconds() + seconds; run_.clock->Seconds() < end;) PlayFrame();
}

void Playthrough::QuitAndStartAgain() {
    PlayFor(static_cast<double>(std::mt19937_64(options_.seed)() % 4500) / 100);
    // What the app holds is taken once it has quit: the quit's own frame still plays.
    Application::Quit();
    const int launches = launches_;
    const Showing quitOn = sight_.What();
    while (launches_ == launches || relaunch_.Waiting()) PlayFrame();
    // The player looks at the start screen until the balance is up, as the referee compares it with the one before.
    for (const double end = run_.clock->Seconds() + kSecondsForKovits;
         relaunch_.WatchesKovits() && run_.clock->Seconds() < end;) {
        WatchFrame();
    }
    if (relaunch_.WatchesKovits() && !options_.faults && !options_.offline) {
        throw Error("the Kovit balance is not shown after the restart");
    }
    const std::optional<int> kovits = Sight::KovitsShown();
    fmt::print("quit on the {} screen, and started again on level {} with money {} and {} Kovits\n", EnumName(quitOn),
               SaveController::GetCurrentLevel(), SaveController::GetMoney(),
               kovits ? fmt::to_string(*kovits) : "hidden");
}

std::optional<int> Playthrough::LedgerKovits() {
    if (web_.Backend().Players().empty()) return std::nullopt;
    return web_.Balance();
}

void Playthrough::Settle() {
    for (const bool paused : {false, true, false}) {
        Application::SetPaused(Application::PauseReason::Minimised, paused);
        for (int frame = 0; frame < kFramesToSettle; ++frame) WatchFrame();
    }
}

void Playthrough::CheckKovits(bool mustBeConnected) {
    Settle();
    if (!TovarinSDK::Tovarin::Connected().Value()) {
        if (mustBeConnected) throw Error("the app does not connect, though the network is sound");
        return;
    }
    if (web_.Backend().Players().size() != 1) throw Error("the one player has several accounts");
    referee_.CheckKovits(web_.Backend().LedgerOf(web_.Player()), mustBeConnected);
}

void Playthrough::Play() {
    try {
        Launch();
        std::int64_t settled = 0;
        if (options_.hours > 0) {
            PlayToStartScreen();
            Settle();
            settled = Auditor::Pending();
            auditor_.emplace(run_, web_);
        }
        if (options_.faults) saboteur_.emplace(options_.seed, run_, web_);
        if (auditor_) {
            PlayFor(options_.hours * 3600);
            auditor_->Report();
            auditor_->CheckGrowth();
            auditor_.reset();
        } else {
            const int before = options_.levels / 2;
            PlayLevels(before);
            QuitAndStartAgain();
            PlayLevels(options_.levels - before);
        }
        if (saboteur_) {
            saboteur_->Stop();
            saboteur_.reset();
            // A read that failed leaves the last balance known on show, which is no fault: the level after the
            // faults begins from the backend's.
            Settle();
            PlayLevels(1);
        }
        PlayToStartScreen();
        CheckKovits(!options_.faults && !options_.offline);

        // The referee's account must also hold for what has reached the disk.
        relaunch_.Remember();
        Launch();
        sight_.Look();
        PlayToStartScreen();
        while (relaunch_.Waiting()) PlayFrame();
        CheckKovits(!options_.offline);
        if (options_.hours > 0) {
            fmt::print("{} promises pending in the settled app, {} at its start\n", Auditor::Pending(), settled);
            Auditor::CheckPending(settled);
        }
    } catch (const std::exception& error) {
        throw Error(fmt::format("seed {}, after {:.2f} s: {}", options_.seed, run_.clock->Seconds(), error.what()));
    }
    fmt::print("played {:.0f} s, with {} Kovits earned\nhash {:016x}\n", run_.clock->Seconds(), referee_.Kovits(),
               referee_.Hash());
}

}  // namespace Playtest
