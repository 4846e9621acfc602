/*
 * Checks records held in the backend's title data: loaded one at a time through
 * ICloudConfigManager, and synced into listed assets in passes. The tests set title data or faults
 * on the simulated backend, move the time on, and then read the asset or count the calls.
 * BootSyncing replaces the app and the asset, while the backend's data and the device's kept
 * copies outlive it, which the offline start relies on.
 */
#include <algorithm>

#include "services/backend/config/PlayfabConfigManager.h"
#include "support/BackendAppTest.h"

namespace {

using namespace VantorFramework;
using namespace VantorFramework::Playfab;
using Sandbox::Fault;

struct Tuning final : Asset {
    int speed = 1;
    int lives = 3;
    DESCRIBE(Tuning, (Asset), speed, lives)
};

struct RemoteConfigTest : Testing::BackendAppTest {
    struct Switches {
        bool ads = false;
        int limit = 5;
        DESCRIBE(Switches, (), ads, limit)
    };

    std::shared_ptr<Tuning> tuning;

    void BootSyncing(float frequency) {
        Restart();
        TypeRegistry::Add<Tuning>("Tests");
        tuning = std::make_shared<Tuning>();
        Resources::AddAsset("Tuning", [this] { return tuning; });
        const auto config = Resources::Load<PlayfabConfigManagerConfig>("Configs/PlayfabConfigManagerConfig");
        // The asset is listed twice, so a pass asks for it twice: Passes() halves its count for
        // this, and a broken record gives two errors.
        config->configsToSync.assign(2, Link::Create<LinkTo<Asset>>("Tuning"));
        config->autoSyncFrequency = frequency;
        Boot();
    }

    int Passes() {
        const auto isTuning = [](const Sandbox::WebCall& call) { return call.body == R"({"Keys":["Tuning"]})"; };
        return static_cast<int>(std::ranges::count_if(Traffic().Calls(), isTuning)) / 2;
    }

    std::shared_ptr<Switches> LoadSwitches() { return Await(Get<ICloudConfigManager>().LoadConfig<Switches>()); }
};

TEST_F(RemoteConfigTest, ARecordComesFromTheTitleAndAfterAnyFailureFromTheLocalCopy) {
    Boot();
    EXPECT_EQ(LoadSwitches(), nullptr);
    web.Backend().SetTitleData("Switches", R"({"limit":8})");
    EXPECT_EQ(LoadSwitches()->limit, 8);
    web.Backend().SetTitleData("Switches", R"({"ads":true})");
    // The record names no limit, so the default 5 shows and not the 8 of the record before: a load
    // fills a fresh object.
    EXPECT_EQ(LoadSwitches()->limit, 5);

    web.Backend().SetTitleData("Switches", R"({"ads":false,"limit":"many"})");
    EXPECT_TRUE(LoadSwitches()->ads);
    Traffic().Inject("GetTitleData", Fault::Unavailable());
    EXPECT_TRUE(LoadSwitches()->ads);
    Auth().NotifyAboutDisconnect();
    for (const Fault& fault : {Fault::Silence(), Fault::Data(R"({"SessionTicket":"no payload"})")}) {
        Traffic().Inject("LoginWithCustomID", fault);
        EXPECT_TRUE(LoadSwitches()->ads);
    }
}

TEST_F(RemoteConfigTest, ListedAssetsFollowTheTitleAndComeBackWithoutANetwork) {
    web.Backend().SetTitleData("Tuning", R"({"speed":2})");
    BootSyncing(30);
    EXPECT_EQ(tuning->speed, 2);

    web.Backend().SetTitleData("Tuning", R"({"lives":4})");
    Seconds(29);
    EXPECT_EQ(tuning->lives, 3);
    Seconds(2);
    EXPECT_EQ(tuning->lives, 4);

    web.Backend().SetTitleData("Tuning", R"({"speed":9,"lives":[]})");
    Seconds(31);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_EQ(tuning->speed, 2);

    Traffic().SetOffline(true);
    BootSyncing(30);
    // The new asset began at 1 and 3. Speed 2 came from the first record and lives 4 from the
    // second, so the kept copy holds the merged asset and not just the last record.
    EXPECT_EQ(std::pair(tuning->speed, tuning->lives), std::pair(2, 4));
}

TEST_F(RemoteConfigTest, LoginsStartPassesWithoutMoreLoginsOrMoreSchedules) {
    Traffic().SetOffline(true);
    BootSyncing(30);
    Traffic().Heal();
    Traffic().ForgetCalls();
    for (int login = 0; login < 3; ++login) {
        Await(Auth().LoginWithDeviceId());
        Seconds(1);
    }
    EXPECT_EQ(Passes(), 3);
    Seconds(62);
    // Two periods of 30 seconds fit into the 62, which gives 3 + 2 passes; a schedule for each
    // login would have added six.
    EXPECT_EQ(Passes(), 5);
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 3);

    Auth().NotifyAboutDisconnect();
    Seconds(31);
    EXPECT_EQ(Passes(), 6);
    EXPECT_TRUE(Auth().Connected().Value());

    Traffic().ForgetCalls();
    BootSyncing(0);
    Seconds(40);
    EXPECT_EQ(Passes(), 1);
}

/// Each pass checks the login first, and so asks for the renewal of an ended session: no more often than calls do.
TEST_F(RemoteConfigTest, PassesUnderABackendThatRefusesEveryTicketLogInAtMostOnceAMinute) {
    BootSyncing(10);
    web.Backend().SetTicketLifetime(0);
    Traffic().ForgetCalls();
    Seconds(300);
    // 300 seconds at one login a minute allow five, though some thirty passes ask for one.
    EXPECT_GE(Traffic().Count("LoginWithCustomID"), 4);
    EXPECT_LE(Traffic().Count("LoginWithCustomID"), 5);

    web.Backend().SetTicketLifetime(24 * 3600);
    web.Backend().SetTitleData("Tuning", R"({"speed":7})");
    Seconds(70);
    EXPECT_EQ(tuning->speed, 7);
}

}  // namespace
