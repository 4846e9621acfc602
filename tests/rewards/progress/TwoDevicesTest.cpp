#include <ostream>

#include "rewards/progress/TrackerTest.h"
#include "support/SandboxWeb.h"

namespace Testing {
namespace {

using VantorFramework::SharedData::AchievementData;
using VantorFramework::SharedData::QuestData;

/// What the player has done of "daily" and of "carrying", whose steps and repetitions are counted together.
struct Counts {
    int daily = 0;
    int carrying = 0;

    bool operator==(const Counts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Counts& counts) {
        return out << "{" << counts.daily << ", " << counts.carrying << "}";
    }
};

Counts CountsOf(const QuestData& daily, const AchievementData& carrying) {
    // The steps of "carrying" end at 5, run from 2 to 10, and from 0 to 20.
    constexpr int kBeforeStep[] = {0, 5 - 2, 5 + 10 - 2};
    const int step = carrying.currentStep;
    return {daily.completedTimesAmount * 10 + daily.progress, carrying.steps.at(step).progress + kBeforeStep[step]};
}

/// A player with two devices through a day, one device running at a time: each switch kills the app on one and
/// starts it on the other.
class TwoDevicesTest : public TrackerTest {
protected:
    struct Turn {
        int device;
        /// Whether the device takes what the backend has before it plays, and sends what it made after.
        bool syncFirst;
        int daily;
        int carrying;
        std::string claim;
        bool syncAfter;
        Counts shown;
    };

    void On(int device) {
        if (device != current_) SwitchDevice();
        current_ = device;
    }

    Counts Shown() {
        const auto achievements = Await(Tracker().GetAchievements());
        return CountsOf(*Tracker().FindQuestData("daily"), *achievements.at(1).data);
    }

    Counts Backends() {
        const WirePlayer player(web.Services(), Phone().UniqueIdentifier());
        const auto copy = Base::Json::Read<ProgressData>(player.Run("GetProgress"));
        return CountsOf(*copy.quests.at(0), *copy.achievements.at(1));
    }

    /// Plays the turns an hour apart, and checks each device's screen once its turn is over.
    void Play(const std::vector<Turn>& turns) {
        for (const Turn& turn : turns) {
            clock->Advance(3600);
            On(turn.device);
            if (turn.syncFirst) SyncFully();
            // Within the pause after the start, so that the device syncs only when the turn says.
            Tracker().IncrementQuest("daily", turn.daily);
            Tracker().IncrementAchievement("carrying", turn.carrying);
            if (turn.claim == "daily") Await(Tracker().ClaimQuestReward("daily"));
            if (turn.claim == "carrying") Await(Tracker().ClaimAchievementReward("carrying"));
            if (turn.syncAfter) SyncFully();
            Frames(2);
            EXPECT_EQ(Shown(), turn.shown) << "device " << turn.device << " at " << &turn - turns.data();
        }
    }

    /// Both devices, once each has synced, and the backend.
    void ExpectEverywhere(const Counts& counts) {
        for (const int device : {0, 1}) {
            On(device);
            SyncFully();
            EXPECT_EQ(Shown(), counts) << "device " << device;
        }
        EXPECT_EQ(Backends(), counts);
    }

    int current_ = 0;
};

TEST_F(TwoDevicesTest, EveryIncrementCountsOnceAndEveryClaimPaysOnce) {
    Boot();
    Sync();
    // In turns, each device takes the other's progress before it plays and sends its own after.
    Play({{0, true, 4, 3, "", true, {4, 3}},
          {1, true, 3, 1, "", true, {7, 4}},
          {0, true, 3, 2, "daily", true, {10, 6}},
          {1, true, 0, 1, "carrying", true, {10, 7}},
          {0, true, 5, 2, "", true, {15, 9}},
          {1, true, 2, 4, "", true, {17, 13}}});
    ExpectEverywhere({17, 13});

    // At once: each plays on what it last saw while the other sends its own, and keeps what it made on its screen.
    Play({{0, false, 2, 1, "", false, {19, 14}},
          {1, false, 1, 2, "", true, {18, 15}},
          {0, true, 0, 0, "daily", true, {20, 16}},
          {1, false, 0, 1, "", true, {20, 17}},
          {0, false, 0, 0, "carrying", true, {20, 17}},
          {1, false, 0, 3, "", true, {20, 20}}});
    ExpectEverywhere({20, 20});

    const std::vector<std::pair<int, std::string>> paid = {
        {30, "quest:daily:1"}, {1, "achievement:carrying:1"}, {30, "quest:daily:2"}, {2, "achievement:carrying:2"}};
    std::vector<std::pair<int, std::string>> ledger;
    for (const auto& entry : web.Backend().LedgerOf(web.Player())) ledger.emplace_back(entry.amount, entry.reason);
    EXPECT_EQ(ledger, paid);
    EXPECT_EQ(web.Balance(), 63);
}

}  // namespace
}  // namespace Testing
