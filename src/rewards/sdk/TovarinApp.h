/*
 * Gives the facade typed access to the modules of one app object, which the other sources reach
 * through TovarinApp::Main(). Each accessor hands its own private Ref to GetCachedModule, and
 * nothing else in the class touches that Ref. Callers have to test the result before using it,
 * since a module may be absent. TovarinAppBoot ties the app type to the boot component that a
 * scene can hold.
 */
#pragma once

#include "core/app/AppBoot.h"
#include "core/services/ads/IAdsLogger.h"
#include "core/services/ads/IAdsManager.h"
#include "core/services/ads/IAnalyticsManager.h"
#include "core/services/ads/IInstallReferrerProvider.h"
#include "core/services/ads/IPrivacyPolicyProvider.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudConfigManager.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/device/INotificationsManager.h"
#include "core/services/device/IRateUsManager.h"
#include "core/services/rewards/ICustomOfferWall.h"
#include "core/services/rewards/IOfferWall.h"
#include "core/services/rewards/IOfferWallReceiver.h"
#include "core/services/rewards/IProgressTracker.h"
#include "core/services/rewards/IWalletManager.h"
#include "rewards/Rewards.h"

namespace TovarinSDK {

/// The app behind the facade. An accessor whose module is not registered gives none and logs an error.
class TovarinApp final : public App<TovarinApp> {
public:
    // WhenReady takes this accessor and OfferWallReceiver as pointers to non-const members without
    // parameters. Making either const, or giving it an argument, would stop those calls from
    // compiling.
    Ref<IProgressTracker> Progress() { return GetCachedModule(progressTracker_); }
    Ref<ICloudAuthentication> Auth() { return GetCachedModule(auth_); }
    Ref<IWalletManager> Wallet() { return GetCachedModule(wallet_); }
    Ref<ICloudScriptManager> Script() { return GetCachedModule(script_); }
    Ref<ICloudConfigManager> CloudConfig() { return GetCachedModule(cloudConfig_); }
    Ref<IPrivacyPolicyProvider> Privacy() { return GetCachedModule(privacyPolicy_); }
    Ref<IAdsManager> Ads() { return GetCachedModule(ads_); }
    Ref<IAnalyticsManager> Analytics() { return GetCachedModule(analytics_); }
    Ref<INotificationsManager> Notifications() { return GetCachedModule(notifications_); }
    Ref<IInstallReferrerProvider> InstallReferrer() { return GetCachedModule(installReferrer_); }
    Ref<IRateUsManager> RateUs() { return GetCachedModule(rateUsManager_); }
    Ref<IOfferWall> OfferWall() { return GetCachedModule(offerWall_); }
    Ref<IOfferWallReceiver> OfferWallReceiver() { return GetCachedModule(offerWallReceiver_); }
    Ref<IAdsLogger> AdsLogger() { return GetCachedModule(adsLogger_); }
    Ref<ICustomOfferWall> CustomOfferWall() { return GetCachedModule(customOfferWall_); }

private:
    // The type of each Ref has to match what its accessor returns, as the accessor passes the
    // cache's result straight on.
    Ref<IProgressTracker> progressTracker_;
    Ref<ICloudAuthentication> auth_;
    Ref<IWalletManager> wallet_;
    Ref<ICloudScriptManager> script_;
    Ref<ICloudConfigManager> cloudConfig_;
    Ref<IPrivacyPolicyProvider> privacyPolicy_;
    Ref<IAdsManager> ads_;
    Ref<IAnalyticsManager> analytics_;
    Ref<INotificationsManager> notifications_;
    Ref<IInstallReferrerProvider> installReferrer_;
    Ref<IRateUsManager> rateUsManager_;
    Ref<IOfferWall> offerWall_;
    Ref<IOfferWallReceiver> offerWallReceiver_;
    Ref<IAdsLogger> adsLogger_;
    Ref<ICustomOfferWall> customOfferWall_;
};

// Everything but the app type comes from the base; no fields are added to the description.
class TovarinAppBoot final : public AppBoot<TovarinApp> {
    DESCRIBE(TovarinAppBoot, (AppBoot<TovarinApp>))
};

}  // namespace TovarinSDK
