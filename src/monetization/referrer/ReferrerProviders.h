#pragma once

#include "core/modules/Module.h"
#include "core/services/ads/IInstallReferrerProvider.h"

namespace VantorFramework::AndroidReferrerProvider {

class AndroidReferrerProvider final : public Module, public IInstallReferrerProvider {
public:
    /// Asks the store. Rejects when that reports an error or knows of no referrer.
    IPromise<InstallReferrer> GetReferrer() override;

    DESCRIBE(AndroidReferrerProvider, (Module, IInstallReferrerProvider))
};

}  // namespace VantorFramework::AndroidReferrerProvider

namespace VantorFramework::ReferrerProviderIOS {

/// The store tells nothing there, so every installation counts as organic.
class ReferrerProviderIOS final : public Module, public IInstallReferrerProvider {
public:
    IPromise<InstallReferrer> GetReferrer() override;

    DESCRIBE(ReferrerProviderIOS, (Module, IInstallReferrerProvider))
};

}  // namespace VantorFramework::ReferrerProviderIOS
