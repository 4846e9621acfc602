// The facade's quests, achievements, offers and Kovits.

#include <optional>

#include "base/json/Json.h"
#include "core/async/MapResult.h"
#include "core/records/Wallet.h"
#include "platform/device/IDevice.h"
#include "rewards/sdk/Tovarin.h"
#include "rewards/sdk/TovarinState.h"
#include "ui/device/AndroidUtils.h"

namespace TovarinSDK {
namespace {

using VantorFramework::SharedData::Progress;
using VantorFramework::SharedData::Wallet;

constexpr const char* kPartnerPackage = "com.roblox.client";

struct SpendKovitsRequest {
    int amount = 0;

    DESCRIBE(SpendKovitsRequest, (), amount)
};

struct SpendKovitsResponse {
    int code = 0;
    std::optional<Wallet> wallet;

    DESCRIBE(SpendKovitsResponse, (), code, wallet)
};

/// Forwards a call that has to wait until the app is ready.
template <class Interface, class Operation, class... Args>
IPromise<> WhenReady(Ref<Interface> (TovarinApp::*accessor)(), Operation operation, const Args&... args) {
    if (!App<>::Initialized()) return Tovarin::GetNotInitializedReject();
    const Ref<Interface> module = (Sdk().*accessor)();
    if (!module) return Promise<>::Rejected(Error("There is no " + TypeOf<Interface>().Name() + " module"));
    return std::invoke(operation, *module, args...);
}

}  // namespace

IPromise<> Tovarin::GetNotInitializedReject() {
    return Promise<>::Rejected(InvalidOperationError(NOT_INITIALIZED_ERROR));
}

IPromise<> Tovarin::IncrementQuest(const std::string& id, int amount) {
    return WhenReady(&TovarinApp::Progress, &IProgressTracker::IncrementQuest, id, amount);
}

IPromise<> Tovarin::IncrementAchievement(const std::string& id, int amount) {
    return WhenReady(&TovarinApp::Progress, &IProgressTracker::IncrementAchievement, id, amount);
}

IPromise<> Tovarin::ClaimQuestReward(const std::string& id) {
    return WhenReady(&TovarinApp::Progress, &IProgressTracker::ClaimQuestReward, id);
}

IPromise<> Tovarin::ClaimAchievementReward(const std::string& id) {
    return WhenReady(&TovarinApp::Progress, &IProgressTracker::ClaimAchievementReward, id);
}

IPromise<> Tovarin::CompleteOfferWallAction(const std::string& offerId) {
    return WhenReady(&TovarinApp::OfferWallReceiver, &IOfferWallReceiver::CompleteOffer, offerId);
}

TimeSpan Tovarin::GetQuestCooldown(const std::string& id) {
    const auto tracker = Sdk().Progress();
    return tracker ? tracker->GetQuestCooldown(id) : TimeSpan();
}

Progress Tovarin::GetQuestProgress(const std::string& id) {
    const auto tracker = Sdk().Progress();
    return tracker ? tracker->GetQuestProgress(id) : Progress{-1, -1};
}

AchievementProgress Tovarin::GetAchievementProgress(const std::string& id) {
    const auto tracker = Sdk().Progress();
    return tracker ? tracker->GetAchievementProgress(id) : AchievementProgress{-1, -1, -1};
}

IStatefulEvent<int>& Tovarin::Kovits() {
    if (!App<>::Initialized()) throw InvalidOperationError(NOT_INITIALIZED_ERROR);
    const auto wallet = Sdk().Wallet();
    return wallet ? wallet->Credits() : Absent<int>();
}

void Tovarin::RefreshKovitsAmount() {
    if (const auto wallet = Sdk().Wallet()) wallet->Refresh();
}

IPromise<bool> Tovarin::SpendKovits(int amount) {
    const auto script = Sdk().Script();
    if (!script) return Promise<bool>::Resolved(false);

    // This function takes its request as a JSON text, not as an object.
    const std::string request = Json::Write(SpendKovitsRequest{amount});
    return MapResult(script->ExecuteCloudScript<SpendKovitsResponse>("SpendKovits", request, true),
                     [](const CloudScriptResult<SpendKovitsResponse>& result) {
                         const auto wallet = Sdk().Wallet();
                         // The spend may have been made and only its reply lost, so the balance is read again.
                         if (!result.Ok() && wallet) wallet->Refresh();
                         if (!result.Ok() || result.reply.code != 200) return false;
                         if (wallet) wallet->TakeBalance(result.reply.wallet);
                         return true;
                     });
}

bool Tovarin::IsRobloxInstalled() {
    if (VantorFramework::Utils::AndroidUtils::IsAppInstalled(kPartnerPackage) || Platform::Device().IsEditor())
        return true;
    if (const auto wallet = Sdk().Wallet(); wallet && wallet->Credits().Value() > 0) return true;
    const auto tracker = Sdk().Progress();
    return tracker && tracker->AtLeastOneAchievementCompleted();
}

}  // namespace TovarinSDK
