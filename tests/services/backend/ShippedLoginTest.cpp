/*
 * Runs the login together with the app's shipped modules and checks what reaches the backend. One
 * test starts without a usable title and expects that no login is sent; the other has ads watched
 * before and after a logout and checks the reports, both as sent and as the backend takes them.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "base/json/Json.h"
#include "core/app/BootConfig.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "engine/assets/Resources.h"
#include "services/backend/login/PlayfabConfig.h"
#include "support/AdsTest.h"
#include "support/JsonPath.h"
#include "support/SandboxWeb.h"

namespace {

using namespace VantorFramework;
using namespace VantorFramework::Core;
using testing::HasSubstr;

/// The login among the shipped modules: those that it asks and listens to, and those that ask it for logins.
struct ShippedLoginTest : Testing::AdsTest {
    static ICloudAuthentication& Auth() { return Get<ICloudAuthentication>(); }
};

TEST_F(ShippedLoginTest, WithoutATitleNothingIsSentAndTheAppStillStarts) {
    for (const auto& [titleId, complaint] :
         {std::pair{R"("")", "No Title Id specified"}, {R"("  ")", "PlayfabAuthManager is not configured"}}) {
        Restart();
        // Changes the loaded config in place, and before BootSdk, as the complaint about the title
        // comes during the start. The title is given as JSON text with its own quotes.
        Json::Overwrite(std::string(R"({"titleId":)") + titleId + "}",
                        *Resources::Load<Playfab::PlayfabConfig>("Configs/PlayfabConfig"));
        BootSdk();
        EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr(complaint)));

        // Nobody has been asked for consent.
        int attempts = 0;
        Auth().OnLoginAttempt.Add([&] { ++attempts; });
        EXPECT_EQ(Await(Auth().Login()), CloudActionResult::UnknownError);
        // Zero for both together: the login is turned down before it is announced and before
        // anything is sent.
        EXPECT_EQ(attempts + Traffic().Count("LoginWithCustomID"), 0);
    }
}

TEST_F(ShippedLoginTest, AdsAndTheReferrerAreReportedInAFormThatTheBackendTakes) {
    Phone().settings.installedPackages = {"com.roblox.client"};
    Phone().settings.installReferrer = "utm_source=a";
    Resources::Load<BootConfig>("Configs/BootConfig")->buildNumber = 7;
    BootWithAds();
    const auto watchAds = [this] {
        Ads().ShowRewarded("money_x2");
        WatchAd();
        Seconds(1);
        Ads().ShowInterstitial("");
        WatchAd();
        Seconds(1);
    };
    watchAds();
    // The same ads are then watched without a session; the counts of 1 below show that these are
    // not reported.
    Auth().Logout();
    watchAds();

    const std::string player = R"("userId":")" + web.Player() + R"(",)";
    // Closes the JSON object that the rows below open, so it has to come last in them.
    const std::string device = R"("advertisementId":")" + Phone().AdvertisingId() + R"(","buildNumber":7})";
    const Testing::WirePlayer witness(web.Services(), "witness");
    for (const auto& [function, argument] : std::map<std::string, std::string>{
             {"ReportRewardedAd", "{" + player + R"("placement":"money_x2",)" + device},
             {"ReportInterstitialAd", "{" + player + device},
             {"ReportInstallReferrer", R"({"referrer":"utm_source=a","buildNumber":7,"isRobloxInstalled":true})"}}) {
        ASSERT_EQ(Traffic().Count(function), 1) << function;
        EXPECT_THAT(Traffic().Calls(function)[0].body, HasSubstr(argument));
        // Sends the expected argument as another player, which shows that the backend accepts this
        // form and not just that the app sends it.
        EXPECT_EQ(Testing::ValueAt(witness.Run(function, argument), "code"), 200);
    }
}

}  // namespace
