#include "monetization/referrer/ReferrerProviders.h"

#include "base/text/Format.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "platform/device/IDevice.h"
#include "platform/device/IInstallReferrer.h"

namespace VantorFramework {

IPromise<InstallReferrer> AndroidReferrerProvider::AndroidReferrerProvider::GetReferrer() {
    if (Platform::Device().IsEditor()) return Promise<InstallReferrer>::Resolved({.referrer = "editor"});

    const auto result = Promise<InstallReferrer>::Create();
    auto& store = Platform::Get<Platform::IInstallReferrer>();
    store.Collected.Add(this, [result](const Platform::ReferrerInfo& info) {
        Engine::Log::Info("AndroidReferrerProvider referrer: " + info.referrer);
        const bool failed = !info.error.empty() || info.referrer.empty();
        if (failed) {
            Engine::Log::Error(
                Format("Deferred Deep Link Error!\n{0}\nIs Exception: {1}", info.error, info.isException));
        }
        // The listener also hears the answers to later requests.
        if (!result.IsPending()) return;
        if (failed) return result.Reject(Error(info.error.empty() ? "Empty referrer" : info.error));
        result.Resolve({info.referrer, info.clickTime, info.installTime});
    });
    store.Fetch();
    return result;
}

IPromise<InstallReferrer> ReferrerProviderIOS::ReferrerProviderIOS::GetReferrer() {
    const DateTime now = Time::UtcNow();
    return Promise<InstallReferrer>::Resolved({"organic", now, now});
}

}  // namespace VantorFramework
