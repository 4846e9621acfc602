#include <fmt/format.h>

#include "core/app/BootConfig.h"
#include "engine/runtime/Application.h"
#include "monetization/ads/AdsLogger.h"
#include "support/AdsTest.h"
#include "support/BackendAppTest.h"
#include "support/ScriptedAds.h"

namespace VantorFramework {
namespace {

constexpr const char* kReport = "ReportRewardedAdRequest";

/// The arguments of the reports sent, keys in the order sent.
std::vector<std::string> ReportsSent(const Sandbox::Traffic& traffic) {
    std::vector<std::string> reports;
    for (const auto& call : traffic.Calls(kReport)) {
        const std::string_view key = R"("FunctionParameter":)";
        const std::size_t from = call.body.find(key) + key.size();
        reports.push_back(call.body.substr(from, call.body.find('}', from) + 1 - from));
    }
    return reports;
}

std::string Report(int requests, int over10, int over20, int over30, int over60) {
    return fmt::format(
        R"({{"requests":{},"timeout10Sec":{},"timeout20Sec":{},"timeout30Sec":{},"timeout60Sec":{},"buildNumber":{}}})",
        requests, over10, over20, over30, over60, BootConfig::Main()->buildNumber);
}

class AdsLoggerTest : public Testing::BackendAppTest {
protected:
    AdsLoggerTest() {
        List<IAdsManager, Testing::ScriptedAds>();
        List<IAdsLogger, AdsLogger::AdsLogger>();
        Boot();
    }

    void Request() { Get<IAdsManager>().OnRewardedAdRequested.Raise(); }
    void Answer() { Get<IAdsManager>().OnRewardedAdLoaded.Raise(); }
    void Load(double seconds = 0) {
        Request();
        Seconds(seconds);
        Answer();
    }
    std::vector<std::string> Reports() { return ReportsSent(Traffic()); }
};

TEST_F(AdsLoggerTest, CountsASlowRequestOnceForEachThreshold) {
    Load(15);
    Load(35);
    EXPECT_THAT(Reports(), testing::IsEmpty());

    // In the background the waits stand still, and only the clock tells how long it took. The ad module's wait for a
    // load stands still too, so it is answered after all, once the next is asked for.
    Request();
    Application::SetPaused(Application::PauseReason::Minimised, true);
    Seconds(80);
    Application::SetPaused(Application::PauseReason::Minimised, false);
    Frames(2);
    Request();
    Answer();
    Seconds(25);
    Get<IAdsManager>().OnRewardedAdLoadingFailed.Raise();
    Seconds(126);
    Load();
    EXPECT_THAT(Reports(), testing::ElementsAre(Report(4, 3, 2, 2, 1), Report(1, 1, 1, 0, 0)));
}

TEST_F(AdsLoggerTest, AnAnswerClosesTheRequestThatItAnswers) {
    Request();
    Seconds(65);  // Given up by the ad module, which never answers it.
    Request();
    Seconds(12);
    Request();  // As the ad module asks for the next ad before it tells of the last one loaded.
    Answer();
    Seconds(25);
    Answer();
    Seconds(30);
    Load();
    EXPECT_THAT(Reports(), testing::ElementsAre(Report(4, 3, 2, 1, 1)));
}

TEST_F(AdsLoggerTest, AMovedDeviceClockNeitherHoldsBackAReportNorSlowsALoad) {
    web.ShiftDeviceDate(*clock, -3600);
    Seconds(126);
    Load(1);
    Request();
    web.ShiftDeviceDate(*clock, 7200);
    Seconds(1);
    Answer();
    Seconds(126);
    Load(1);
    EXPECT_THAT(Reports(), testing::ElementsAre(Report(1, 0, 0, 0, 0), Report(2, 0, 0, 0, 0)));
}

TEST_F(AdsLoggerTest, TakesOffOnlyWhatAReportDelivered) {
    Traffic().Inject(kReport, Sandbox::Fault::RequestLost(), 1);
    Seconds(126);
    Load();
    Load(1);
    Seconds(126);
    Load();
    Request();  // While the report is under way.
    Get<IAdsManager>().OnRewardedAdLoaded.Raise();
    Seconds(126);
    Load();
    EXPECT_THAT(Reports(), testing::ElementsAre(Report(1, 0, 0, 0, 0), Report(3, 0, 0, 0, 0), Report(2, 0, 0, 0, 0)));
}

using AdsLoggerRoadTest = Testing::AdsTest;

TEST_F(AdsLoggerRoadTest, EverySlowLoadOfARefillingCacheCountsAsSlow) {
    Network().faults.loadSeconds = 25;
    BootSdk();
    Seconds(80);
    for (int shown = 0; shown < 2; ++shown) {
        Ads().ShowRewarded("shop");
        WatchAd();
        Seconds(26);
    }
    EXPECT_THAT(ReportsSent(Traffic()), testing::ElementsAre(Report(5, 5, 5, 0, 0)));
}

}  // namespace
}  // namespace VantorFramework
