#include "monetization/referrer/ReferrerProviders.h"

#include <utility>

#include "base/text/Format.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "platform/device/IDevice.h"

namespace VantorFramework {

IPromise<InstallReferrer> AndroidReferrerProvider::AndroidReferrerProvider::GetReferrer() {
    if (Platform::Device().IsEditor()) return Promise<InstallReferrer>::Resolved({.referrer = "editor"});

    auto& store = Platform::Get<Platform::IInstallReferrer>();
    if (!std::exchange(listening_, true)) store.Collected.Add(this, &AndroidReferrerProvider::OnReferrerCollected);
    const Promise<InstallReferrer> result = pending_.emplace_back(Promise<InstallReferrer>::Create());
    store.Fetch();
    return result;
}

void AndroidReferrerProvider::AndroidReferrerProvider::OnReferrerCollected(const Platform::ReferrerInfo& info) {
    Engine::Log::Info("AndroidReferrerProvider referrer: " + info.referrer);
    const bool failed = !info.error.empty() || info.referrer.empty();
    if (failed) {
        Engine::Log::Error(Format("Deferred Deep Link Error!\n{0}\nIs Exception: {1}", info.error, info.isException));
    }
    if (pending_.empty()) return;
    const Promise<InstallReferrer> result = pending_.front();
    pending_.pop_front();
    if (failed) return result.Reject(Error(info.error.empty() ? "Empty referrer" : info.error));
    result.Resolve({info.referrer, info.clickTime, info.installTime});
}

IPromise<InstallReferrer> ReferrerProviderIOS::ReferrerProviderIOS::GetReferrer() {
    const DateTime now = Time::UtcNow();
    return Promise<InstallReferrer>::Resolved({"organic", now, now});
}

}  // namespace VantorFramework
