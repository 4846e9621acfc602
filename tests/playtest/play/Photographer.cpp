/*
 * Decides after each frame which pictures are due, from a table of screens and seconds and from a
 * few conditions on the level itself. Conditions may hold for many frames on end, since `Take`
 * drops a name that it has had before.
 */
#include "playtest/play/Photographer.h"

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "engine/storage/Preferences.h"
#include "support/Screenshot.h"

namespace Playtest {
namespace {

struct Moment {
    Showing showing;
    double seconds;
};

// One screen may have several entries: a run of 15 s gives pictures at 1, 6 and 14 s, and the
// entry for 24 s goes without.
constexpr Moment kMoments[] = {
    {Showing::Loading, 0.5}, {Showing::Window, 0.9}, {Showing::Start, 0.9}, {Showing::Settings, 0.9},
    {Showing::Run, 1},       {Showing::Run, 6},      {Showing::Run, 14},    {Showing::Run, 24},
    {Showing::RunUp, 1.5},   {Showing::Kick, 0},     {Showing::Kick, 0.4},  {Showing::Kick, 1.2},
    {Showing::Kick, 2.2},    {Showing::Win, 2.9},    {Showing::Lose, 0.9},  {Showing::Ad, 0.9},
};

}  // namespace

void Photographer::Watch(const Sight& sight) {
    for (const Moment& moment : kMoments) {
        if (sight.What() != moment.showing || sight.Seconds() < moment.seconds) continue;
        Take(fmt::format("{}-{:.1f}s", ToLower(EnumName(moment.showing)), moment.seconds));
    }

    const Testing::LevelView& view = sight.View();
    // Everything below reads the level through the view, so it must not be reached without one.
    if (!view || sight.Seconds() < 0.9) return;
    const int level = Preferences::GetInt("current_level", 1);
    if (sight.What() == Showing::Start && level == 2) Take("start-with-money");
    if (sight.What() == Showing::Run && level > 1 && sight.Seconds() > 10) Take(fmt::format("run-level-{}", level));
    if (sight.What() == Showing::Run && view.board->IsBonusBatteryActive()) Take("battery-bonus");
    if (sight.What() == Showing::RunUp && view.runner->animator->StateName() == "Kick") {
        if (view.runner->animator->NormalizedTime() > 0.2f) Take("wind-up");
    }
    const SceneObject& multiplier = *view.finish->preFinishComboObject;
    if (multiplier.ActiveInHierarchy() && multiplier.GetTransform().LocalScale().x < 1.05f) Take("multiplier");
}

// The name goes in before the number is read from the set's size, so the first picture is 01.
void Photographer::Take(const std::string& name) {
    if (!taken_.insert(name).second) return;
    Testing::SaveScreenshot(folder_ / fmt::format("{:02}-{}.png", taken_.size(), name));
}

}  // namespace Playtest
