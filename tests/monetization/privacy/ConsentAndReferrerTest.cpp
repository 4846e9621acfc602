/*
 * Takes the SDK through its privacy question and through the reporting of the install referrer.
 * The consent tests start it by hand with Tovarin::Init and answer on screen, restarting to see
 * what was remembered. The referrer tests boot it fully, change what the sandbox store answers and
 * count reports and log lines.
 */
#include "core/services/ads/IInstallReferrerProvider.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "monetization/privacy/PrivacyPolicyProvider.h"
#include "sandbox/phone/StoreReferrer.h"
#include "support/SdkTest.h"

namespace VantorFramework {
namespace {

using Testing::User;
using ConsentTest = Testing::SdkTest;
using ReferrerTest = Testing::SdkTest;

// Gives the text only if its words match exactly and the player can see it, otherwise null, so
// callers check it before they tap.
Text* ShownText(std::string_view words) {
    for (Text* text : Scenes::FindAll<Text>()) {
        if (text->GetText() == words && User::Sees(*text)) return text;
    }
    return nullptr;
}

TEST_F(ConsentTest, ARefusalQuitsWithoutALoginAndOnlyAnAcceptanceIsRemembered) {
    Tovarin::Init();
    Seconds(3);
    EXPECT_TRUE(User::SeesText("Privacy Policy"));
    ASSERT_TRUE(ShownText("Decline and quit"));
    user.Tap(*ShownText("Decline and quit"));
    EXPECT_TRUE(RunUntil([] { return Application::HasQuit(); }));
    // Fetching the texts is the only traffic before the answer; a login would show up here.
    EXPECT_THAT(Traffic().Names(), testing::ElementsAre("/localization.csv"));

    Restart();
    Tovarin::Init();
    Seconds(3);
    // The question is back after the restart, so the refusal was not stored.
    ASSERT_TRUE(ShownText("Accept"));
    TapNamed("Agree");
    user.Tap(*ShownText("Accept"));
    ASSERT_TRUE(RunUntil([] { return Tovarin::Initialized(); }));
    EXPECT_EQ(Get<ICloudAuthentication>().LoggedInCustomId(), Phone().AdvertisingId());

    Restart();
    Tovarin::Init();
    // Nobody taps anything in this run, so it can finish only if the acceptance was kept.
    EXPECT_TRUE(RunUntil([] { return Tovarin::Initialized(); }));
    EXPECT_TRUE(Get<IPrivacyPolicyProvider>().IsInCompliance());
}

TEST_F(ConsentTest, NothingIsAskedOrStoredWhenItIsSwitchedOff) {
    Resources::Load<Privacy::PrivacyPolicyConfig>("Configs/PrivacyPolicyConfig")->showOnLoad = false;
    Tovarin::Init();
    ASSERT_TRUE(RunUntil([] { return Tovarin::Initialized(); }));
    // Skipping the question is not the same as accepting: the SDK starts, yet nothing counts as
    // agreed.
    EXPECT_FALSE(Get<IPrivacyPolicyProvider>().IsInCompliance());
}

TEST_F(ReferrerTest, TheStoresAnswerIsReportedAndABadOneRejects) {
    BootSdk();
    Seconds(1);
    ASSERT_EQ(Traffic().Count("ReportInstallReferrer"), 1);
    EXPECT_THAT(Traffic().Calls("ReportInstallReferrer")[0].argument, testing::HasSubstr("utm_source=sandbox"));

    // Asked close together, each request gets the answer to its own fetch.
    auto& provider = Get<IInstallReferrerProvider>();
    // The store's state changes between the three requests without a frame in between, so each
    // must keep the outcome that held when it was made.
    RunState<Sandbox::StoreReferrer>().error = "Service unavailable";
    const auto refused = provider.GetReferrer();
    RunState<Sandbox::StoreReferrer>().error.clear();
    const auto answered = provider.GetReferrer();
    Phone().settings.installReferrer.clear();
    const auto empty = provider.GetReferrer();
    EXPECT_EQ(AwaitError(refused), "Service unavailable");
    EXPECT_THAT(Await(answered).referrer, testing::HasSubstr("utm_source=sandbox"));
    EXPECT_EQ(AwaitError(empty), "Empty referrer");
    // The refused and the empty answer log one error each. The empty one has no message of its
    // own, which leaves a blank line in its place.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith("Deferred Deep Link Error!\nService"),
                                                       testing::StartsWith("Deferred Deep Link Error!\n\n")));

    // The store's referrer is still empty here, so "editor" cannot have come from it.
    Phone().settings.editor = true;
    EXPECT_EQ(Await(provider.GetReferrer()).referrer, "editor");
}

TEST_F(ReferrerTest, EachLoginIsAnsweredOnceByOneListener) {
    BootSdk();
    for (int login = 0; login < 30; ++login) Await(Get<ICloudAuthentication>().LoginWithDeviceId());
    Seconds(1);
    // The boot logs in once and the loop 30 times, which makes 31.
    EXPECT_EQ(Traffic().Count("ReportInstallReferrer"), 31);
    EXPECT_EQ(log.Count("AndroidReferrerProvider referrer: "), 31);

    // This fetch belongs to no login and must add just one line. If each login had left a listener
    // behind, it would add many.
    RunState<Sandbox::StoreReferrer>().Fetch();
    Frames(2);
    EXPECT_EQ(log.Count("AndroidReferrerProvider referrer: "), 32);
}

}  // namespace
}  // namespace VantorFramework
