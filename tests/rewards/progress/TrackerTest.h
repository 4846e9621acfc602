#pragma once

#include <string>

#include "base/json/Json.h"
#include "engine/runtime/Application.h"
#include "rewards/progress/ProgressTracker.h"
#include "support/BackendAppTest.h"

namespace Testing {

/// The tracker on the backend's modules, with a small configuration as title data:
/// - quests "daily" (target 10, 30 Kovits, repeatable after 2 hours) and "once" (target 1, not started by itself);
/// - achievements "capped" and "carrying" with steps to 5, from 2 to 10, and to 20; only the second overshoots.
class TrackerTest : public BackendAppTest {
protected:
    using IProgressTracker = VantorFramework::Core::IProgressTracker;
    using ProgressData = VantorFramework::ProgressTracker::ProgressData;
    using Status = VantorFramework::SharedData::ProgressItemStatus;

    TrackerTest() {
        List<IProgressTracker, VantorFramework::ProgressTracker::ProgressTracker>("Configs/ProgressTrackerConfig");
        Configure();
    }

    /// `more` is further keys, each after a comma; so is `moreQuests`.
    void Configure(const std::string& more = "", const std::string& moreQuests = "") {
        const std::string steps = R"("steps":[{"reward":1,"targetAmount":5},)"
                                  R"({"reward":2,"startAmount":2,"targetAmount":10},{"reward":4,"targetAmount":20}])";
        web.Backend().SetTitleData(
            "ProgressTrackerConfig",
            R"({"achievements":[{"id":"capped",)" + steps + R"(},{"id":"carrying","allowOvershoot":true,)" + steps +
                R"(}],"quests":[{"id":"daily","targetAmount":10,"reward":30,"autoStart":true,"repeatable":true,)"
                R"("cooldownHours":2},{"id":"once","targetAmount":1,"reward":7})" +
                moreQuests + "]" + more + "}");
    }

    static IProgressTracker& Tracker() { return Get<IProgressTracker>(); }
    static int Credits() { return Get<VantorFramework::Core::IWalletManager>().Credits().Value(); }

    /// Waits out the pause between two syncs, and runs one to its end with the record of calls emptied.
    void Sync() {
        clock->Advance(4);
        Traffic().ForgetCalls();
        Tracker().IncrementQuest("daily", 0);
        Seconds(0.5);
    }

    void Pause() {
        Engine::Application::SetPaused(Engine::Application::PauseReason::Minimised, true);
        Frames();
    }
};

}  // namespace Testing
