/*
 * Pictures the progress tracker twice: as a new player meets it, with a claim that gets no answer,
 * and as full lists that hold a row in every state. The second series feeds the backend a made-up
 * configuration before the boot, then counts and claims by id until the rows differ. The ids name
 * the state each row should end in, so the configuration and the calls must be changed together.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "content/rewards/BootstrapTemplate.h"
#include "content/style/Elements.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scenes.h"
#include "playtest/gallery/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// The shipped quest and achievement several times over, so that one list shows every state of a row.
std::string ManyItems() {
    // In these format strings a doubled brace gives a single one in the JSON, and a lone pair
    // takes an argument.
    const auto quest = [](const char* id, int reward, bool repeatable) {
        return fmt::format(
            R"({{"id":"{}","titleKey":"quest_grab_reward_title","descriptionKey":"quest_grab_reward_desc",)"
            R"("icon":{{"Path":"sandbox/icons/quest"}},"targetAmount":3,"reward":{},"repeatable":{},)"
            R"("cooldownHours":4}})",
            id, reward, repeatable);
    };
    const auto achievement = [](const char* id, int stepCount) {
        std::vector<std::string> steps;
        for (int step = 1; step <= stepCount; ++step) {
            // Rewards and targets grow with the step: the first gives 500 at 5, the second 1000 at
            // 10, and the sixth 3000 at 30.
            steps.push_back(fmt::format(R"({{"reward":{},"targetAmount":{}}})", 500 * step, 5 * step));
        }
        return fmt::format(
            R"({{"id":"{}","titleKey":"achievement_level_title","descriptionKey":"achievement_level_desc",)"
            R"("icon":{{"Path":"sandbox/icons/achievement"}},"steps":[{}]}})",
            id, fmt::join(steps, ","));
    };
    return fmt::format(R"({{"quests":[{},{},{},{}],"achievements":[{},{},{},{}]}})", quest("active", 30, true),
                       quest("completed", 150, true), quest("cooling", 30, true), quest("claimed", 30, false),
                       achievement("active", 6), achievement("completed", 3), achievement("claimed", 2),
                       achievement("single", 1));
}

GALLERY(TrackerOfANewPlayer) {
    const Canvas& canvas = Canvas::Create("Screen");
    Content::Style::AddBox(canvas, Content::Style::kBlue, 0);
    // The rewards are put on a bare canvas instead of a game scene, so that only the tracker is in
    // the pictures.
    Assemble([&] { Content::AddRewardsBootstrap(canvas); });
    AwaitSdk();
    Tovarin::IncrementAchievement("level_achievement", 1);
    AwaitWindows();
    Shoot("tracker-achievement-reached");
    Seconds(4);
    TapNamed("TrackerButton");
    Shoot("tracker-first-reward");

    // The claim is never answered. The picture right after the tap shows it under way, and the 16
    // seconds after that let it time out.
    Traffic().Inject("ClaimAchievementReward", Sandbox::Fault::Silence());
    TapNamed("Claim");
    Shoot("tracker-claiming");
    Seconds(16);
    TapNamed("Close");
    Shoot("tracker-disconnected");
}

GALLERY(TrackerRows) {
    // Must come before the boot, which reads the configuration.
    web.Backend().SetTitleData("ProgressTrackerConfig", ManyItems());
    BootSdk();
    // Exactly the target of 3, and not claimed, so this row stays completed.
    Tovarin::IncrementQuest("completed", 3);
    AwaitWindows();
    Shoot("tracker-quest-completed");

    Tovarin::IncrementQuest("active", 1);
    // Both reach their target of 3 and are claimed. What parts them is the configuration:
    // "cooling" is repeatable and waits out its 4 hours, while "claimed" is not and stays done.
    for (const char* id : {"cooling", "claimed"}) {
        Tovarin::IncrementQuest(id, 3);
        Await(Tovarin::ClaimQuestReward(id));
    }
    // Awaiting each claim keeps the next increment from overtaking it. Two claims use up the two
    // steps of "claimed", while "active" has six and so has steps left.
    for (const char* id : {"active", "active", "claimed", "claimed"}) {
        Tovarin::IncrementAchievement(id, 100);
        Await(Tovarin::ClaimAchievementReward(id));
    }
    Tovarin::IncrementAchievement("active", 9);
    // 5 is just the first step's target, and it is left unclaimed. "single" is not touched at all
    // and shows a row without progress.
    Tovarin::IncrementAchievement("completed", 5);
    Seconds(4);

    Tovarin::OpenInterface();
    AwaitWindows();
    // One word serves three times: "Quests" gives the button "QuestsTab", the list "Quests" to
    // scroll and the file "tracker-quests".
    for (const std::string tab : {"Quests", "Achievements"}) {
        TapNamed(tab + "Tab");
        Seconds(0.5);
        Shoot("tracker-" + ToLower(tab));
        user.Scroll(*Scenes::FindByName(tab), 10);
        Seconds(1);
        Shoot("tracker-" + ToLower(tab) + "-scrolled");
    }
}

}  // namespace
}  // namespace Playtest
