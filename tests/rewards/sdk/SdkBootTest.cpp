/*
 * Boots the rewards SDK against a simulated backend and checks what callers, modules and scene
 * objects see before, during and after the boot. Tests go through the static Tovarin calls and
 * either boot with BootSdk or start the boot themselves and wait for it with AwaitSdk. Faults are
 * injected into the traffic by the name of the call, and the manifest is edited in place to take a
 * module away. A test that provokes errors takes them from the log with TakeErrors.
 */
#include <set>

#include "core/modules/ModuleBase.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "rewards/progress/ui/ProgressTrackerWindow.h"
#include "rewards/sdk/ModuleManifest.h"
#include "rewards/sdk/TovarinBootstrap.h"
#include "support/SdkTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace VantorFramework::Core;
using Sandbox::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using TovarinSDK::ModuleManifest;

class SdkBootTest : public SdkTest {
protected:
    // Unlink depends on this being the same object that the SDK reads when it boots, so that an
    // edit made through the reference reaches the next boot.
    static ModuleManifest& Manifest() { return *Resources::Load<ModuleManifest>("Configs/ModuleManifest"); }

    // For "ads" the text is {"ads":{"implementationType":""}}, which names one link and leaves the
    // other fields of the manifest alone. It has to run before the boot, as the modules are
    // created from the manifest then.
    static void Unlink(const std::string& field) {
        Json::Overwrite("{\"" + field + R"(":{"implementationType":""}})", Manifest());
    }

    // Hands back the object and not the component, because the tests look at whether the object is
    // active, or destroy it.
    static SceneObject& AddBootstrap() {
        return SceneObject::Create("Bootstrap").AddComponent<TovarinSDK::TovarinBootstrap>().Owner();
    }
};

TEST_F(SdkBootTest, EveryLinkButTheOutsideOfferWallStartsItsModule) {
    BootSdk();
    Seconds(5);
    EXPECT_TRUE(Tovarin::Connected().Value());
    EXPECT_TRUE(Tovarin::IsLive().Value());
    EXPECT_TRUE(Tovarin::IsRobloxInstalled());
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty());

    // A link added to or removed from the manifest has to change this count too.
    EXPECT_EQ(Manifest().GetModuleFields().size(), 22u);
    for (const auto& [link, field] : Manifest().GetModuleFields()) {
        SCOPED_TRACE(field->name);
        ASSERT_TRUE(link.InterfaceType());
        // Looking a link up by its interface must lead back to the same link. A config or
        // behaviour may be left out, but one that is named has to resolve.
        EXPECT_EQ(Manifest().FindModuleLink(*link.InterfaceType()), link);
        EXPECT_TRUE(link.ConfigLink().IsEmpty() || link.ApplicableConfig());
        EXPECT_TRUE(link.BehaviourLink().IsEmpty() || link.BehaviourLink().HasValue());
        EXPECT_TRUE(link.GetModule<ModuleBase>()->Initialized());
    }
}

TEST_F(SdkBootTest, ItBootsOfflineAndReconnectsLater) {
    Traffic().SetOffline(true);
    BootSdk();
    EXPECT_FALSE(Tovarin::Connected().Value());
    EXPECT_FALSE(Tovarin::IsLive().Value());
    // The increment completes while the traffic is still offline, so counting progress cannot
    // depend on a reply.
    Await(Tovarin::IncrementAchievement("level_achievement", 1));
    EXPECT_EQ(Tovarin::GetAchievementProgress("level_achievement"), (AchievementProgress{1, 1, 0}));

    Traffic().Heal();
    Tovarin::Reconnect();
    Seconds(1);
    EXPECT_TRUE(Tovarin::Connected().Value());
}

TEST_F(SdkBootTest, ItBootsWithEachCallFailingInTurn) {
    // A slow start, so that the progress is synced during the boot too.
    const auto boot = [this] {
        Restart();
        clock->Advance(4);
        // Drops the calls recorded before the boot, so that Names() lists what this boot alone has
        // sent.
        Traffic().ForgetCalls();
        BootSdk();
    };
    boot();
    // A boot without faults gives the list of calls to break. It is copied here because each later
    // boot clears the record.
    const std::vector<std::string> names = Traffic().Names();
    EXPECT_THAT(names, Contains("UploadProgress"));

    // The set folds repeated calls together, so a name sent several times in one boot still gets
    // one run for each kind of fault.
    for (const std::string& name : std::set(names.begin(), names.end())) {
        for (const Fault& fault : {Fault::ReplyLost(), Fault::Silence(), Fault::Garbage(), Fault::WrongTypes()}) {
            SCOPED_TRACE(name + " " + (fault.reply ? fault.reply->body : ""));
            // Removes the fault of the previous round; otherwise faults would pile up and a
            // failure could not be pinned on one call.
            Traffic().Heal();
            Traffic().Inject(name, fault);
            boot();
            EXPECT_EQ(Tovarin::GetQuestProgress("grab_reward").target, 3);
            // Other errors are expected under a fault. What may not appear is a module that failed
            // to initialize.
            EXPECT_THAT(log.TakeErrors(), testing::Each(testing::Not(HasSubstr("Cannot initialize module"))));
        }
    }
}

TEST_F(SdkBootTest, CallersShareOneBootAndTheFirstIsAnsweredLast) {
    std::vector<std::string> answers;
    // The name is captured by value because the callback outlives this call. It adds " early" when
    // it runs before Initialized() turns true, which makes the order and the moment of each answer
    // visible in one list.
    const auto answer = [&](std::string name) {
        return [&answers, name] { answers.push_back(name + (Tovarin::Initialized() ? "" : " early")); };
    };
    Tovarin::Init(answer("first"));
    // A callback that throws must not keep those behind it from being answered, and its error ends
    // up in the log.
    Tovarin::Init([] { throw Error("A caller's own fault"); });
    Tovarin::Init(answer("queued"));
    Tovarin::Init([&] { Tovarin::Init(answer("nested")); });
    EXPECT_EQ(Time::TargetFrameRate(), 90);
    EXPECT_EQ(Application::SleepTimeout(), Application::kNeverSleep);
    // The first Init has set 90. Changing the rate in the middle of the boot shows that neither
    // its end nor the later Init sets it again.
    Time::SetTargetFrameRate(60);

    AwaitSdk();
    Tovarin::Init(answer("late"));
    EXPECT_THAT(answers, ElementsAre("queued early", "nested early", "first", "late"));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("A caller's own fault")));
}

TEST_F(SdkBootTest, CallsBeforeTheBootAreRefused) {
    // Calls that are awaited report the refusal through their result, while those that return a
    // value directly throw it.
    EXPECT_EQ(AwaitError(Tovarin::IncrementQuest("grab_reward", 1)), Tovarin::NOT_INITIALIZED_ERROR);
    EXPECT_EQ(AwaitError(Tovarin::CompleteOfferWallAction("reach_level")), Tovarin::NOT_INITIALIZED_ERROR);
    EXPECT_THROW(Tovarin::Kovits(), InvalidOperationError);
    EXPECT_THROW(Tovarin::IsLive(), InvalidOperationError);
    EXPECT_THROW(Tovarin::Reconnect(), Error);
}

TEST_F(SdkBootTest, TheTrackerOpensOnlyOnceTheModulesAreReady) {
    using VantorFramework::ProgressTracker::UI::ProgressTrackerWindow;
    const auto shown = [] { return App().WindowsManager()->GetWindow<ProgressTrackerWindow>()->IsShown(); };
    try {
        Tovarin::OpenInterface();
        ADD_FAILURE() << "opened with no container";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "TovarinApp is not created. Call TovarinApp.Create() first!");
    }
    Tovarin::Init();
    // Asks for the window on ten frames of the running boot. These requests are dropped and not
    // kept for later, so the window is still closed once the boot is over.
    for (int frame = 0; frame < 10; ++frame) {
        Tovarin::OpenInterface();
        Frames();
    }
    AwaitSdk();
    AwaitWindows();
    EXPECT_FALSE(shown());
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    // Nor for a player without the partner app, until the rewards are of use to them.
    Phone().settings.installedPackages.clear();
    Tovarin::OpenInterface();
    AwaitWindows();
    EXPECT_FALSE(shown());
    // The same request that was ignored a moment ago opens the window after this achievement has
    // progressed.
    Tovarin::IncrementAchievement("level_achievement", 1);
    Tovarin::OpenInterface();
    AwaitWindows();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(User::SeesText("Achievements"));
}

TEST_F(SdkBootTest, AMissingModuleIsLoggedAndTheCallersAreStillAnswered) {
    const std::pair<const char*, const char*> cases[] = {
        {"progress", "IProgressTracker"}, {"auth", "ICloudAuthentication"}, {"ads", "IAdsManager"}};
    for (const auto& [field, interface] : cases) {
        Restart();
        Unlink(field);
        AddBootstrap();
        AwaitSdk();
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(std::string("Cannot get module <b>") + interface)));
    }
    // These calls rely on "ads" being the last case above: the SDK running now is the one booted
    // without its ads manager.
    EXPECT_FALSE(Await(Tovarin::ShowRewardedAd({}, true)));
    EXPECT_NE(AwaitError(Tovarin::ShowInterstitial({})), "");
    EXPECT_FALSE(Tovarin::IsBannerShown().Value() || Tovarin::IsRewardedReady());
    log.TakeErrors();
}

TEST_F(SdkBootTest, TheBootstrapObjectShowsOnceTheRewardsAreOfUse) {
    Phone().settings.installedPackages.clear();
    // The first object is destroyed while its boot is under way. The boot goes on, and both
    // objects log their completion, hence the count of 2 below.
    Destroy(AddBootstrap());
    const SceneObject& bootstrap = AddBootstrap();
    EXPECT_FALSE(bootstrap.ActiveSelf());
    AwaitSdk();
    EXPECT_EQ(log.Count("Tovarin initialized"), 2);
    EXPECT_TRUE(Tovarin::IsBannerShown().Value());

    Seconds(1);
    // One step of a quest whose target is 3 brings the player nothing yet, so the object stays
    // hidden until the achievement moves.
    Tovarin::IncrementQuest("grab_reward", 1);
    EXPECT_FALSE(bootstrap.ActiveSelf());
    Tovarin::IncrementAchievement("level_achievement", 1);
    EXPECT_TRUE(bootstrap.ActiveSelf());

    Traffic().Inject("GetVersion", Fault::FunctionResult(R"({"code":200,"version":"0.9"})"));
    clock->Advance(300);
    EXPECT_TRUE(RunUntil([&] { return !bootstrap.ActiveSelf(); }, 310));
}

TEST_F(SdkBootTest, KovitsAreSpentOnlyWhenTheBackendAgrees) {
    BootSdk();
    web.Backend().Grant(web.Player(), 80);
    EXPECT_TRUE(Await(Tovarin::SpendKovits(50)));
    // The argument is a JSON string that itself holds JSON, hence the escaped quotes. Only its
    // start is compared, since the spendId differs from spend to spend.
    EXPECT_THAT(Traffic().Calls("SpendKovits").at(0).argument,
                testing::StartsWith(R"("{\"amount\":50,\"spendId\":\")"));
    EXPECT_FALSE(Await(Tovarin::SpendKovits(50)));
    EXPECT_EQ(Tovarin::Kovits().Value(), 30);

    // A success without a wallet in the reply counts as spent but leaves the known balance at 30.
    Traffic().Inject("SpendKovits", Fault::FunctionResult(R"({"code":200})"));
    EXPECT_TRUE(Await(Tovarin::SpendKovits(1)));
    EXPECT_EQ(Tovarin::Kovits().Value(), 30);

    // The backend makes this spend and only its answer is lost. The caller is told false, yet the
    // balance read back afterwards is 30 - 10 = 20.
    Traffic().Inject("SpendKovits", Fault::ReplyLost());
    EXPECT_FALSE(Await(Tovarin::SpendKovits(10)));
    Seconds(1);
    EXPECT_EQ(Tovarin::Kovits().Value(), 20) << "the spend that lost its reply shows";
}

}  // namespace
}  // namespace Testing
