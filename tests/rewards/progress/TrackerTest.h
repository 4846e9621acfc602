#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "base/io/Files.h"
#include "base/json/Json.h"
#include "engine/runtime/Application.h"
#include "rewards/progress/ProgressTracker.h"
#include "support/BackendAppTest.h"
#include "support/TempFolder.h"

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

    /// Syncs until the backend's copy is the device's: a download takes one more sync to send what it added.
    void SyncFully() {
        for (int sync = 0; sync < 4; ++sync) {
            Sync();
            if (Traffic().Count("UploadProgress") + Traffic().Count("GetProgress") == 0) return;
        }
        FAIL() << "The device never agreed with the backend";
    }

    /// Kills the app and wipes its data but for the sandbox's identity, so that the next boot is a reinstall on the
    /// same device, as the same player.
    void Reinstall() {
        runtime.reset();
        const std::string identity = *Base::ReadFile(dataFolder / kIdentity);
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directories((dataFolder / kIdentity).parent_path());
        Base::WriteFileAtomically(dataFolder / kIdentity, identity);
        Restart();
    }

    /// Kills the app and boots it on the player's other device, which keeps its own data meanwhile. The other device
    /// logs in as the same player, and starts with no data of its own.
    void SwitchDevice() {
        namespace fs = std::filesystem;
        runtime.reset();
        if (fs::is_empty(otherDevice.Path())) {
            fs::create_directories((otherDevice / kIdentity).parent_path());
            fs::copy_file(dataFolder / kIdentity, otherDevice / kIdentity);
        }
        TempFolder aside;
        for (const auto& [from, to] :
             {std::pair{&dataFolder, &aside}, {&otherDevice, &dataFolder}, {&aside, &otherDevice}}) {
            for (const auto& entry : fs::directory_iterator(from->Path())) {
                fs::rename(entry.path(), to->Path() / entry.path().filename());
            }
        }
        Reboot();
    }

    void Pause() {
        Engine::Application::SetPaused(Engine::Application::PauseReason::Minimised, true);
        Frames();
    }

    TempFolder otherDevice;

private:
    static constexpr const char* kIdentity = "sandbox/identity.json";
};

}  // namespace Testing
