/*
 * Wires buttons to SDK calls and switches between a loading object, the main screen, and an error
 * text with a retry button. `OnStart` subscribes to the connection before `Init` starts the boot,
 * so changes during the boot are heard as well. Success brings up the main screen and starts
 * following the balance, while a failed boot and a lost connection both end in `ShowError`. The
 * lottery has its own `Init`, and its results go to the log only.
 */
#include "rewards/sample/ExampleGame.h"

#include <functional>

#include "base/json/Json.h"
#include "base/text/Format.h"
#include "engine/input/Input.h"
#include "engine/runtime/Log.h"
#include "rewards/lottery/Lottery.h"
#include "rewards/sdk/Tovarin.h"

using namespace Engine;
using TovarinSDK::Tovarin;
using VantorFramework::Core::IPromise;
namespace Lotteries = TovarinSDK::Lottery;

namespace {

/// Rests the button until `increment` has settled.
void Increment(Button& button, const char* doneLine, const std::function<IPromise<>()>& increment) {
    button.interactable = false;
    // `Always` stands last, so the button comes back after a failure too. `doneLine` is held as a
    // bare pointer until then, so callers must pass text that lives that long, as string literals
    // do.
    increment()
        .Done([doneLine] { Log::Info(doneLine); })
        .Catch([](const ErrorPtr& error) { Log::Exception(*error); })
        .Always(button.Bind([&button] { button.interactable = true; }));
}

void WatchRewardedAd() {
    // No placement is given, so the ad counts as "general_ad". With `true`, the message can be
    // held back until an interstitial that fell due is over.
    Tovarin::ShowRewardedAd({}, true).Done(
        [](bool rewarded) { Tovarin::ShowMessage(Format("rewarded: {0}", rewarded)); });
}

void WatchInterstitialAd() {
    // The promise rejects when no interstitial was due, so the message appears only after one was
    // shown. The inner `Catch` belongs to `ShowMessage`, not to the ad.
    Tovarin::ShowInterstitialAfterRewardedAdRefused({}).Done([] {
        Tovarin::ShowMessage("interstitial shown").Catch([](const ErrorPtr& error) {
            Tovarin::ShowMessage(error ? error->Message() : "");
        });
    });
}

void SpendKovit() {
    // A refusal arrives as `false`, not as a rejection, so `Done` covers both outcomes.
    Tovarin::SpendKovits(1).Done([](bool spent) { Log::Info(Format("spent: {0}", spent)); });
}

void Enroll(const std::string& lottery) {
    Lotteries::Lottery::Instant().Enroll(lottery).Done([](const Lotteries::LotteryResult& result) {
        Log::Info(Format("{0} {1}", result.type, result.rewardAmount));
        const auto lock = Lotteries::Lottery::Instant().IsLocked("test");
        Log::Error(lock ? Format("locked: {0}, {1}", lock.current, lock.target) : "not locked");
    });
}

}  // namespace

void ExampleGame::OnStart() {
    incrementQuestButton->onClick.Add(this, &ExampleGame::IncrementTestQuests);
    incrementAchievementButton->onClick.Add(this, &ExampleGame::IncrementTestAchievement);
    showProgressButton->onClick.Add(Tovarin::OpenInterface);
    watchRewardedAdButton->onClick.Add(WatchRewardedAd);
    watchInterstitialAdButton->onClick.Add(WatchInterstitialAd);
    // `SetBannerShown` takes the wanted state, so the current one is read at each click and
    // negated.
    toggleBanner->onClick.Add([] { Tovarin::SetBannerShown(!Tovarin::IsBannerShown().Value()); });
    retryButton->onClick.Add(Tovarin::Reconnect);
    spendKovit->onClick.Add(SpendKovit);
    showRateUs->onClick.Add(Tovarin::ShowRateUsWindow);
    Tovarin::Connected().OnValueChanged.Add(this, &ExampleGame::Connected_OnValueChanged);
    Init();
}

void ExampleGame::Init() {
    retryButton->Owner().SetActive(false);
    mainScreen->SetActive(false);
    errorText->Owner().SetActive(false);
    loadingObject->SetActive(true);

    Tovarin::Init(Bind(&ExampleGame::OnTovarinInitialized), Bind(&ExampleGame::OnTovarinFailed));
    // Starts without waiting for the callbacks above; state changes are logged only once the
    // lottery's own promise has resolved.
    Lotteries::Lottery::Init().Done(Bind([this] {
        Lotteries::InstantLotteryHandler::OnInstantLotteryChanged().Add(
            this, [](const Lotteries::InstantLotteryState& state) { Log::Info("changed: " + Json::Write(state)); });
    }));
}

void ExampleGame::OnTovarinInitialized() {
    loadingObject->SetActive(false);
    mainScreen->SetActive(true);
    // `Kovits` raises an error before the app is ready, so it is first touched here. The present
    // balance is shown by hand, and the subscription brings the later ones.
    ShowKovits(Tovarin::Kovits().Value());
    Tovarin::Kovits().OnValueChanged.Add(this, &ExampleGame::ShowKovits);
    Log::Info("TOVARIN: Initialized successfully!");
}

void ExampleGame::OnTovarinFailed(const ErrorPtr& error) {
    // Also takes the loading object down, which would otherwise stay up after a failed boot.
    ShowError(error->what());
    Log::Error("TOVARIN: Intialization failed: " + error->Message());
}

void ExampleGame::Connected_OnValueChanged(bool connected) {
    // Null means no error, so a connection that returns brings the main screen back by itself.
    ShowError(connected ? nullptr : "Disconnected");
}

void ExampleGame::ShowKovits(int amount) {
    kovitsAmountText->SetText(std::to_string(amount));
}

void ExampleGame::ShowError(const char* message) {
    // With null the old text stays in place, as its object is deactivated below.
    if (message) errorText->SetText(message);
    loadingObject->SetActive(false);
    // The pointer is tested, not the text: even an empty message would count as an error.
    errorText->Owner().SetActive(message);
    retryButton->Owner().SetActive(message);
    mainScreen->SetActive(!message);
}

void ExampleGame::IncrementTestQuests() {
    // Before the app is ready the call rejects; `Increment` then logs the error and frees the
    // button.
    Increment(*incrementQuestButton, "Quest incremented!", [] { return Tovarin::IncrementQuest("test_quest", 1); });
}

void ExampleGame::IncrementTestAchievement() {
    Increment(*incrementAchievementButton, "Achievement incremented!",
              [] { return Tovarin::IncrementAchievement("test_achievement", 1); });
}

void ExampleGame::OnFrame() {
    // The two keys are tested separately, so pressing both in one frame enrolls in both lotteries.
    if (Input::KeyWentDown(Key::Space)) Enroll("test3");
    if (Input::KeyWentDown(Key::A)) Enroll("test");
}
