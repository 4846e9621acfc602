#include "monetization/MonetizationTypes.h"

#include "base/types/TypeRegistry.h"
#include "monetization/privacy/PrivacyPolicyProvider.h"
#include "monetization/referrer/ReferrerProviders.h"

namespace VantorFramework {

void RegisterMonetizationTypes() {
    constexpr const char* kLibrary = "VantorFramework.Monetization";
    TypeRegistry::Add<Privacy::PrivacyPolicyProvider, Privacy::PrivacyPolicyConfig,
                      AndroidReferrerProvider::AndroidReferrerProvider, ReferrerProviderIOS::ReferrerProviderIOS>(
        kLibrary);
}

}  // namespace VantorFramework
