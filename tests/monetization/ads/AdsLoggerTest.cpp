#include <fmt/format.h>

#include "engine/runtime/Application.h"
#include "monetization/ads/AdsLogger.h"
#include "support/BackendAppTest.h"
#include "support/ScriptedAds.h"

namespace VantorFramework {
namespace {

constexpr const char* kReport = "ReportRewardedAdRequest";

class AdsLoggerTest : public Testing::BackendAppTest {
protected:
    AdsLoggerTest() {
        List<IAdsManager, Testing::ScriptedAds>();
        List<IAdsLogger, AdsLogger::AdsLogger>();
        Boot();
    }

    void Request() { Get<IAdsManager>().OnRewardedAdRequested.Raise(); }
    void Load(double seconds = 0) {
        Request();
        Seconds(seconds);
        Get<IAdsManager>().OnRewardedAdLoaded.Raise();
    }

    /// The arguments as the requests carry them, keys in the order sent.
    std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const auto& call : Traffic().Calls(kReport)) {
            const std::string_view key = R"("FunctionParameter":)";
            const std::size_t from = call.body.find(key) + key.size();
            reports.push_back(call.body.substr(from, call.body.find('}', from) + 1 - from));
        }
        return reports;
    }

    static std::string Report(int requests, int over10, int over20, int over30, int over60) {
        return fmt::format(
            R"({{"requests":{},"timeout10Sec":{},"timeout20Sec":{},"timeout30Sec":{},"timeout60Sec":{},"buildNumber":0}})",
            requests, over10, over20, over30, over60);
    }
};

TEST_F(AdsLoggerTest, CountsASlowRequestOnceForEachThreshold) {
    Load(15);
    Request();
    Seconds(5);
    Load(8);  // Replaces the request before it, whose waits no longer count.
    Load(35);
    EXPECT_THAT(Reports(), testing::IsEmpty());

    // In the background the waits stand still, and only the clock tells how long it took.
    Request();
    Application::SetPaused(Application::PauseReason::Minimised, true);
    Seconds(70);
    Application::SetPaused(Application::PauseReason::Minimised, false);
    Frames(2);
    Get<IAdsManager>().OnRewardedAdLoadingFailed.Raise();
    EXPECT_THAT(Reports(), testing::ElementsAre(Report(5, 3, 2, 2, 1)));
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

}  // namespace
}  // namespace VantorFramework
