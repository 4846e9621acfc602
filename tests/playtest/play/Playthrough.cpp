#include "playtest/play/Playthrough.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/wiring/Wiring.h"
#include "base/errors/Error.h"
#include "content/scenes/GameScenes.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scenes.h"
#include "sandbox/ads/AdNetwork.h"

namespace Playtest {

Playthrough::Playthrough(PlayOptions options)
    : options_(std::move(options)), web_(run_.clock, options_.seed), player_(options_.seed) {
    // Shuffles seed themselves from the date.
    run_.clock->ShiftDate(static_cast<double>(options_.seed % 40000));
    web_.Traffic().SetOffline(options_.offline);
    if (!options_.shots.empty()) photographer_.emplace(options_.shots);
}

void Playthrough::Launch() {
    run_.Restart();
    Random::Seed(options_.seed * 1000 + launches_++);
    Wiring::Install();
    web_.Connect();
    RunState<Sandbox::AdNetwork>().faults.noFill = options_.offline;
    Scenes::Load(Content::kLoadingScene);
}

void Playthrough::PlayFrame() {
    player_.Act(sight_);
    run_.Frames();
    const std::vector<std::string> errors = run_.log.TakeErrors();
    if (!errors.empty()) throw Error("the log says: " + errors.front());
    sight_.Look();
    if (photographer_) photographer_->Watch(sight_);
    referee_.Check(sight_);
}

void Playthrough::Play() {
    try {
        Launch();
        while (referee_.LevelsDone() < options_.levels) PlayFrame();

        // The referee's account must also hold for what has reached the disk.
        Launch();
        do PlayFrame();
        while (sight_.What() != Showing::Start || sight_.Seconds() < 0.5);
    } catch (const std::exception& error) {
        throw Error(fmt::format("seed {}, after {:.2f} s: {}", options_.seed, run_.clock->Seconds(), error.what()));
    }
    fmt::print("played {:.0f} s\nhash {:016x}\n", run_.clock->Seconds(), referee_.Hash());
}

}  // namespace Playtest
