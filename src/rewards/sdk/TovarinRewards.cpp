// The facade's quests, achievements, offers and Kovits.

#include <optional>
#include <string>

#include <fmt/format.h>

#include "base/json/Json.h"
#include "core/records/Wallet.h"
#include "core/services/rewards/PaidCall.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "platform/device/IDevice.h"
#include "rewards/sdk/Tovarin.h"
#include "rewards/sdk/TovarinState.h"
#include "ui/device/AndroidUtils.h"

namespace TovarinSDK {
namespace {

using VantorFramework::SharedData::Progress;
using VantorFramework::SharedData::ServerWallet;

// The Android package whose presence is the first sign that the player can use the rewards.
constexpr const char* kPartnerPackage = "com.roblox.client";

/// A spend whose reply went wrong is sent again this often under the same id, which the backend answers by whether
/// it was made.
constexpr int kSpendResends = 2;

// Written to JSON once per spend, so that each resend carries the same spendId.
struct SpendKovitsRequest {
    int amount = 0;
    std::string spendId;

    DESCRIBE(SpendKovitsRequest, (), amount, spendId)
};

struct SpendKovitsResponse {
    // Stays 0 when the reply carries no code, which then counts as not spent, since only 200 means
    // success.
    int code = 0;
    std::optional<ServerWallet> wallet;

    DESCRIBE(SpendKovitsResponse, (), code, wallet)
};

/// Unique to one spend of one player's, across restarts and devices.
std::string NewSpendId() {
    // Seconds in hex, then the random bits padded to sixteen digits: 255 seconds and bits of 10
    // give "ff-000000000000000a".
    return fmt::format("{:x}-{:016x}", Time::UtcNow().ToUnixSeconds(), Random::Bits());
}

// Sends the request and, from the reply's handler, calls itself with one resend less. Starting
// from 2, at most three calls go out, at 2, 1 and 0 left. Every path either resolves the promise
// or passes it to the next attempt.
void Spend(const std::string& request, int resendsLeft, const Promise<bool>& spent) {
    const auto script = Sdk().Script();
    if (!script) return spent.Resolve(false);
    ExecutePaidCall<SpendKovitsResponse>(*script, Sdk().Wallet(), "SpendKovits", request)
        .Done([request, resendsLeft, spent](const CloudScriptResult<SpendKovitsResponse>& result) {
            // A reply that arrived whole is final: a code other than 200 is a refusal, and is not
            // sent again.
            if (result.Ok()) return spent.Resolve(result.reply.code == 200);
            if (result.MayHaveRun() && resendsLeft > 0) return Spend(request, resendsLeft - 1, spent);
            // Whether a spend whose every reply went wrong was made is not known: it is answered as not made.
            spent.Resolve(false);
        });
}

/// Forwards a call that has to wait until the app is ready.
template <class Interface, class Operation, class... Args>
IPromise<> WhenReady(Ref<Interface> (TovarinApp::*accessor)(), Operation operation, const Args&... args) {
    // Tested before the app is touched, so that a call made too early comes back as a rejected
    // promise.
    if (!App<>::Initialized()) return Tovarin::GetNotInitializedReject();
    const Ref<Interface> module = (Sdk().*accessor)();
    if (!module) return Promise<>::Rejected(Error("There is no " + TypeOf<Interface>().Name() + " module"));
    // The operation is a pointer to a member function of the interface. It is called at once, so
    // the arguments held by reference are still alive.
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
    // Without a tracker the cooldown is zero, which looks the same as a quest that is ready.
    return tracker ? tracker->GetQuestCooldown(id) : TimeSpan();
}

Progress Tovarin::GetQuestProgress(const std::string& id) {
    const auto tracker = Sdk().Progress();
    // The -1 values mark a missing tracker, as distinct from a quest with no progress yet, at 0.
    return tracker ? tracker->GetQuestProgress(id) : Progress{-1, -1};
}

AchievementProgress Tovarin::GetAchievementProgress(const std::string& id) {
    const auto tracker = Sdk().Progress();
    return tracker ? tracker->GetAchievementProgress(id) : AchievementProgress{-1, -1, -1};
}

IStatefulEvent<int>& Tovarin::Kovits() {
    // There is no promise to reject here, so a call made too early throws instead.
    if (!App<>::Initialized()) throw InvalidOperationError(NOT_INITIALIZED_ERROR);
    const auto wallet = Sdk().Wallet();
    return wallet ? wallet->Credits() : Absent<int>();
}

void Tovarin::RefreshKovitsAmount() {
    if (const auto wallet = Sdk().Wallet()) wallet->Refresh();
}

IPromise<bool> Tovarin::SpendKovits(int amount) {
    if (!Sdk().Script()) return Promise<bool>::Resolved(false);
    // This function takes its request as a JSON text, not as an object.
    const auto spent = Promise<bool>::Create();
    // The id is made here and not in Spend: a new id on each attempt could charge the player
    // twice.
    Spend(Json::Write(SpendKovitsRequest{amount, NewSpendId()}), kSpendResends, spent);
    return spent;
}

// Answers more than its name says: the editor, a positive balance or one completed achievement is
// enough without the package. The checks stop at the first that holds.
bool Tovarin::IsRobloxInstalled() {
    if (VantorFramework::Utils::AndroidUtils::IsAppInstalled(kPartnerPackage) || Platform::Device().IsEditor())
        return true;
    if (const auto wallet = Sdk().Wallet(); wallet && wallet->Credits().Value() > 0) return true;
    const auto tracker = Sdk().Progress();
    return tracker && tracker->AtLeastOneAchievementCompleted();
}

}  // namespace TovarinSDK
