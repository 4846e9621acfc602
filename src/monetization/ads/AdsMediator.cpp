/*
 * Starts the configured ad managers one after another, then routes calls by walking the resulting
 * list in order. The init promise resolves only after the last manager has been tried, so the list
 * is complete by then. In the editor, ready checks and shows answer at once without asking a
 * manager.
 */
#include "monetization/ads/AdsMediator.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "monetization/RequiredConfig.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::AdsMediator {
namespace {

bool InEditor() {
    return Platform::Device().IsEditor();
}

}  // namespace

IPromise<> AdsMediator::GetInitPromise() {
    config_ = RequiredConfig<AdsMediatorConfig>(*this);
    const auto promise = Promise<>::Create();
    CreateNextManager(0, promise);
    return promise;
}

// Calls itself from the callback instead of looping, so managers_ keeps the order of the config.
// With two entries it runs for 0 and 1, and index 2 resolves the promise; an empty list resolves
// it at once.
void AdsMediator::CreateNextManager(std::size_t index, const Promise<>& promise) {
    if (index >= config_->adManagers.size()) return promise.Resolve();
    App().CreateModule(config_->adManagers[index]).Always(Bind([this, index, promise](const Ref<IModule>& module) {
        // The cast gives null for a null module and for one that is no ad manager; both are
        // skipped and the chain goes on.
        if (auto* manager = dynamic_cast<IAdsManager*>(module.Get())) {
            Adopt(*manager);
        } else {
            Engine::Log::Error("An ad manager could not be created and is skipped: " +
                               config_->adManagers[index].ToString());
        }
        CreateNextManager(index + 1, promise);
    }));
}

void AdsMediator::Adopt(IAdsManager& manager) {
    // The event is a pointer to member, so one value picks the same event on the manager and on
    // this object. The inner handler copies it, because the handler outlives this call.
    const auto passOn = [&](auto event) {
        (manager.*event).Add(this, [this, event](const auto&... args) { (this->*event).Raise(args...); });
    };
    manager.BannerShown().OnValueChanged.Add(this, [this](bool shown) { bannerShown_.SetValue(shown); });
    passOn(&IAdsManager::OnRewardedAdLoaded);
    passOn(&IAdsManager::OnRewardedAttemptToShow);
    passOn(&IAdsManager::OnRewardedClosed);
    passOn(&IAdsManager::OnRewardedError);
    passOn(&IAdsManager::OnRewardedShowStarted);
    passOn(&IAdsManager::OnRewardedSuccessfully);
    passOn(&IAdsManager::OnInterstitialWatched);
    passOn(&IAdsManager::OnRewardedAdRequested);
    passOn(&IAdsManager::OnRewardedAdLoadingFailed);
    managers_.emplace_back(manager);
}

// The call through the member pointer is virtual, so each manager answers with its own check.
IAdsManager* AdsMediator::FirstThat(bool (IAdsManager::*isReady)()) const {
    for (const Ref<IAdsManager>& manager : managers_) {
        if (((*manager).*isReady)()) return manager.Get();
    }
    return nullptr;
}

bool AdsMediator::IsRewardedReady() {
    return InEditor() || FirstThat(&IAdsManager::IsRewardedReady);
}

bool AdsMediator::IsInterstitialReady() {
    return InEditor() || FirstThat(&IAdsManager::IsInterstitialReady);
}

bool AdsMediator::IsBannerEnabled() const {
    return std::ranges::any_of(managers_, [](const Ref<IAdsManager>& manager) { return manager->IsBannerEnabled(); });
}

// bannerShown_ is not set here; it follows when the manager reports the change.
void AdsMediator::SetBannerShown(bool shown) {
    if (!managers_.empty()) managers_.front()->SetBannerShown(shown);
}

IPromise<RewardedShowResult> AdsMediator::ShowRewarded(const std::string& placementId) {
    if (InEditor()) return Promise<RewardedShowResult>::Resolved(RewardedShowResult::Success);
    if (IAdsManager* ready = FirstThat(&IAdsManager::IsRewardedReady)) return ready->ShowRewarded(placementId);
    return Promise<RewardedShowResult>::Resolved(RewardedShowResult::NotReady);
}

IPromise<bool> AdsMediator::ShowRewardedWithLoadingWindow(const std::string& placementId) {
    if (InEditor()) return Promise<bool>::Resolved(true);
    if (managers_.empty()) return Promise<bool>::Resolved(false);
    IAdsManager* ready = FirstThat(&IAdsManager::IsRewardedReady);
    // front() is valid here, since an empty list has returned above.
    return (ready ? *ready : *managers_.front()).ShowRewardedWithLoadingWindow(placementId);
}

IPromise<> AdsMediator::ShowInterstitial(const std::string& placementId) {
    if (InEditor()) return Promise<>::Resolved();
    if (IAdsManager* ready = FirstThat(&IAdsManager::IsInterstitialReady)) return ready->ShowInterstitial(placementId);
    // Rejected, so a caller must handle an error here, whereas ShowRewarded resolves with
    // NotReady.
    return Promise<>::Rejected(Error(""));
}

}  // namespace VantorFramework::AdsMediator
