/*
 * Sends ad and install reports to backend cloud functions through ICloudScriptManager. ListenToAds
 * looks up the module that sends and subscribes the two ad handlers, which then run when the ads
 * module raises its events. Those handlers work from profile_, so an ad watched with no profile
 * goes unreported, while the referrer report names no player and looks up its own module. The
 * promises that come back are dropped: a failed report is not retried here, and the caller does
 * not hear of it.
 */
#include "core/app/BootConfig.h"
#include "core/app/IApp.h"
#include "services/backend/login/PlayfabAuthManager.h"
#include "ui/device/AndroidUtils.h"

namespace VantorFramework::Playfab {
namespace {

struct InterstitialReport {
    std::string userId;
    std::string advertisementId;
    int buildNumber = 0;
    DESCRIBE(InterstitialReport, (), userId, advertisementId, buildNumber)
};

// Filled by position in ReportRewardedAd: three strings stand side by side, so reordering them
// here alone would still compile and swap their values.
struct RewardedReport {
    std::string userId;
    std::string placement;
    std::string advertisementId;
    int buildNumber = 0;
    DESCRIBE(RewardedReport, (), userId, placement, advertisementId, buildNumber)
};

struct AdReportResponse {
    DESCRIBE(AdReportResponse, ())
};

struct ReferrerReport {
    std::string referrer;
    int buildNumber = 0;
    bool isRobloxInstalled = false;
    DESCRIBE(ReferrerReport, (), referrer, buildNumber, isRobloxInstalled)
};

struct ReportReferrerResponse {
    int code = 0;
    DESCRIBE(ReportReferrerResponse, (), code)
};

}  // namespace

void PlayfabAuthManager::ListenToAds() {
    ads_ = App().GetModule<IAdsManager>();
    // Looked up before the early return, so that cloudScript_ does not depend on there being an
    // ads module.
    cloudScript_ = App().GetModule<ICloudScriptManager>();
    if (!ads_) return;
    ads_->OnRewardedSuccessfully.Add(this, &PlayfabAuthManager::ReportRewardedAd);
    ads_->OnInterstitialWatched.Add(this, &PlayfabAuthManager::ReportInterstitialAd);
}

void PlayfabAuthManager::ReportInterstitialAd() {
    if (!cloudScript_ || !profile_) return;
    const InterstitialReport report{profile_->Id(), loggedInCustomId_, BootConfig::Main()->buildNumber};
    cloudScript_->ExecuteCloudScript<AdReportResponse>("ReportInterstitialAd", report, true);
}

void PlayfabAuthManager::ReportRewardedAd(const std::string& placement) {
    if (!cloudScript_ || !profile_) return;
    const RewardedReport report{profile_->Id(), placement, loggedInCustomId_, BootConfig::Main()->buildNumber};
    cloudScript_->ExecuteCloudScript<AdReportResponse>("ReportRewardedAd", report, true);
}

void PlayfabAuthManager::ReportInstallReferrer(const InstallReferrer& answer) {
    const auto scripts = App().GetModule<ICloudScriptManager>();
    if (!scripts) return;
    const ReferrerReport report{answer.referrer, BootConfig::Main()->buildNumber,
                                Utils::AndroidUtils::IsAppInstalled("com.roblox.client")};
    scripts->ExecuteCloudScript<ReportReferrerResponse>("ReportInstallReferrer", report, true);
}

}  // namespace VantorFramework::Playfab
