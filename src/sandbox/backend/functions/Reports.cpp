#include "sandbox/backend/functions/Functions.h"

namespace Sandbox {
namespace {

struct AdReport {
    std::string userId;
    std::string placement;
    std::string advertisementId;
    int buildNumber = 0;
    DESCRIBE(AdReport, (), userId, placement, advertisementId, buildNumber)
};

struct ReferrerReport {
    std::string referrer;
    int buildNumber = 0;
    bool isRobloxInstalled = false;
    DESCRIBE(ReferrerReport, (), referrer, buildNumber, isRobloxInstalled)
};

struct AdRequestReport {
    int requests = 0;
    int timeout10Sec = 0;
    int timeout20Sec = 0;
    int timeout30Sec = 0;
    int timeout60Sec = 0;
    int buildNumber = 0;
    DESCRIBE(AdRequestReport, (), requests, timeout10Sec, timeout20Sec, timeout30Sec, timeout60Sec, buildNumber)
};

/// A report is checked for its form and then dropped: nothing reads it, and one of its fields can log a player in.
template <class Report>
Verdict Acknowledge(const Call&, const Report&) {
    return {};
}

}  // namespace

void AddReportFunctions(Handlers& functions) {
    functions.Add("ReportInterstitialAd", Acknowledge<AdReport>);
    functions.Add("ReportRewardedAd", Acknowledge<AdReport>);
    functions.Add("ReportInstallReferrer", Acknowledge<ReferrerReport>);
    functions.Add("ReportRewardedAdRequest", Acknowledge<AdRequestReport>);
}

}  // namespace Sandbox
