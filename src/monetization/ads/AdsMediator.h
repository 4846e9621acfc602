#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/modules/Module.h"
#include "core/services/ads/IAdsManager.h"

namespace VantorFramework::AdsMediator {

class AdsMediatorConfig final : public ModuleConfig {
public:
    /// In the order of creation and of preference.
    std::vector<ModuleLink> adManagers;

    DESCRIBE(AdsMediatorConfig, (ModuleConfig), adManagers)
};

/// Stands in front of several ad managers: it raises their events as its own, and hands each show to the first that has
/// an ad. The banner is the first manager's. A manager that cannot be created is logged and left out.
class AdsMediator final : public Module, public IAdsManager {
public:
    IStatefulEvent<bool>& BannerShown() override { return bannerShown_; }
    bool IsRewardedReady() override;
    void SetBannerShown(bool shown) override;
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) override;
    /// When no manager has an ad, the window waits for the first one.
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) override;
    IPromise<> ShowInterstitial(const std::string& placementId) override;
    bool IsInterstitialReady() override;
    bool IsBannerEnabled() const override;

private:
    IPromise<> GetInitPromise() override;
    void CreateNextManager(std::size_t index, const Promise<>& promise);
    void Adopt(IAdsManager& manager);

    /// Null when none is.
    IAdsManager* FirstThat(bool (IAdsManager::*isReady)()) const;

    std::shared_ptr<AdsMediatorConfig> config_;
    std::vector<Ref<IAdsManager>> managers_;
    StatefulEvent<bool> bannerShown_;

    DESCRIBE(AdsMediator, (Module, IAdsManager))
    ATTRIBUTES(Configurable<AdsMediatorConfig>())
};

}  // namespace VantorFramework::AdsMediator
