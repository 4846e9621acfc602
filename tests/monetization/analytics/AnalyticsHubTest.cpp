/*
 * Drives the analytics code with a rewarded ad and a purchase, and with different TenjinConfig
 * records, then checks what it logs. Both tests boot the SDK first and read the log through one
 * helper that also empties it, so a reading covers only what was logged since the last one.
 */
#include "monetization/analytics/AnalyticsHub.h"
#include "support/AdsTest.h"

namespace VantorFramework {
namespace {

using testing::ElementsAre;

class AnalyticsHubTest : public Testing::AdsTest {
protected:
    std::vector<std::string> LinesStartingWith(std::string_view start) {
        // The whole log is cleared below, not just the matching lines, so lines with another
        // prefix are lost to later readings too.
        std::vector<std::string> lines = log.Lines();
        std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
        log.Clear();
        return lines;
    }

    void WatchAndBuy() {
        Ads().OnRewardedSuccessfully.Raise("shop");
        Get<IAnalyticsManager>().LogPurchase("gems", "EUR", Decimal(2), "t1");
    }
};

TEST_F(AnalyticsHubTest, ReportsTheFirstAdAndTheFirstPurchaseOncePerInstallation) {
    BootSdk();
    WatchAndBuy();
    EXPECT_THAT(LinesStartingWith("ANALYTICS"),
                ElementsAre("ANALYTICS REWARDED SUCCESS: shop", "ANALYTICS FIRST REWARDED SUCCESS: shop",
                            "ANALYTICS PURCHASE EVENT: gems", "ANALYTICS FIRST PURCHASE EVENT: gems"));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("rewarded_ad_success"));

    // What marks the first ad and the first purchase as reported outlives the restart: the same
    // two calls now give no FIRST lines.
    Restart();
    BootSdk();
    WatchAndBuy();
    EXPECT_THAT(LinesStartingWith("ANALYTICS"),
                ElementsAre("ANALYTICS REWARDED SUCCESS: shop", "ANALYTICS PURCHASE EVENT: gems"));
}

TEST_F(AnalyticsHubTest, TheRemoteRecordSwitchesTenjin) {
    const auto linesWith = [this](const std::optional<std::string>& record) {
        web.Backend().SetTitleData("TenjinConfig", record);
        Restart();
        BootSdk();
        Seconds(1);
        return LinesStartingWith("Tenjin");
    };
    EXPECT_THAT(linesWith(std::nullopt), testing::IsEmpty());
    // The record holds only "enabled"; the custom events flag, left out, is logged as False.
    EXPECT_THAT(linesWith(R"({"enabled": true})"),
                ElementsAre("Tenjin config loaded: enabled: True. Log custom events: False",
                            "Tenjin is disabled. Ignoring..."));
    EXPECT_THAT(linesWith(R"({"enabled": false})"),
                ElementsAre("Tenjin config loaded: enabled: False. Log custom events: False"));
}

}  // namespace
}  // namespace VantorFramework
