/*
 * Enters the ad, analytics, privacy, referrer, offer and cross-promotion classes in the type
 * registry, grouped by area. It has to run before one of them is looked up by name through these
 * entries, and a new module or configuration class needs its own entry in one of the lists.
 */
#include "monetization/MonetizationTypes.h"

#include "base/types/TypeRegistry.h"
#include "monetization/ads/AdmobAdsManager.h"
#include "monetization/ads/AdsLogger.h"
#include "monetization/ads/AdsMediator.h"
#include "monetization/ads/OtherNetworkConfigs.h"
#include "monetization/analytics/AnalyticsHub.h"
#include "monetization/analytics/AppMetricaManager.h"
#include "monetization/analytics/DisabledAdapters.h"
#include "monetization/crosspromo/api/ApiConfig.h"
#include "monetization/crosspromo/cache/GameDataRepository.h"
#include "monetization/offers/FyberConfig.h"
#include "monetization/offers/OfferWallReceiver.h"
#include "monetization/privacy/PrivacyPolicyProvider.h"
#include "monetization/referrer/ReferrerProviders.h"

namespace VantorFramework {

void RegisterMonetizationTypes() {
    // All the calls below pass this one name, so a change to it applies to every class registered
    // here.
    constexpr const char* kLibrary = "VantorFramework.Monetization";
    TypeRegistry::Add<AdsMediator::AdsMediator, AdsMediator::AdsMediatorConfig, AdmobAdsManager::AdmobAdsManager,
                      AdmobAdsManager::AdmobConfig, AppLovin::AppLovinMaxConfig, IronSourceManager::IronSourceConfig,
                      AdsLogger::AdsLogger>(kLibrary);
    TypeRegistry::Add<AnalyticsHub::AnalyticsHub, AppMetricaManager::AppMetricaManager, Appsflyer::AppsflyerManager,
                      Facebook::FacebookAnalytics, TenjinManager::TenjinManager>(kLibrary);
    // Both referrer providers are registered on every platform; nothing here chooses between them.
    TypeRegistry::Add<Privacy::PrivacyPolicyProvider, Privacy::PrivacyPolicyConfig,
                      AndroidReferrerProvider::AndroidReferrerProvider, ReferrerProviderIOS::ReferrerProviderIOS,
                      OfferWall::OfferWallReceiver, FyberManager::FyberConfig>(kLibrary);

    namespace CrossPromo = Plugins::RecommendedGamesBlock::Scripts;
    // The alias only shortens the spelling; it adds no name to the registry.
    TypeRegistry::Add<CrossPromo::Api::ApiConfig, CrossPromo::Repositories::GameDataRepository>(kLibrary);
}

}  // namespace VantorFramework
