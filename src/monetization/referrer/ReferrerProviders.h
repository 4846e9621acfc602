#pragma once

#include <deque>

#include "core/modules/Module.h"
#include "core/services/ads/IInstallReferrerProvider.h"
#include "platform/device/IInstallReferrer.h"

namespace VantorFramework::AndroidReferrerProvider {

/// Asks the store, which answers each fetch once and in turn, and hears its answers with one listener for the run. Main
/// thread only.
class AndroidReferrerProvider final : public Module, public IInstallReferrerProvider {
public:
    /// Settles with the answer to its own fetch. Rejects when that reports an error or knows of no referrer.
    IPromise<InstallReferrer> GetReferrer() override;

private:
    void OnReferrerCollected(const Platform::ReferrerInfo& info);

    /// Oldest first.
    std::deque<Promise<InstallReferrer>> pending_;
    bool listening_ = false;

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
