/*
 * Exercises small world and device helpers, each through its public calls on top of the UiTest
 * fixture. The fixture supplies a simulated phone with switchable faults, a log whose lines can be
 * compared, and time that moves forward on request. Expected values are mostly picked so that
 * clamping, wrapping and extrapolation give different numbers.
 */
#include "ui/UiTest.h"
#include "ui/device/AndroidUtils.h"
#include "ui/device/Vibration.h"
#include "ui/world/Effect.h"
#include "ui/world/FloatMap.h"
#include "ui/world/ManualAnimator.h"
#include "ui/world/Physics2DButton.h"
#include "ui/world/PopText.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using SmallComponentsTest = UiTest;

TEST_F(SmallComponentsTest, ADeviceThatFailsCountsAsOneWithoutTheAppOrTheVibrator) {
    Phone().settings.installedPackages = {"a.b"};
    EXPECT_TRUE(AndroidUtils::IsAppInstalled("a.b"));
    EXPECT_FALSE(AndroidUtils::IsAppInstalled("c.d"));
    Vibration::Vibrate(500);
    Vibration::Vibrate({0, 10, 20, 30}, -1);

    Phone().faults.packageLookupFails = Phone().faults.noVibrator = true;
    EXPECT_FALSE(AndroidUtils::IsAppInstalled("a.b"));
    Vibration::Vibrate(500);
    // The failed lookup logs its exception before reporting "a.b" as not installed. The list is
    // exact, so vibrating without a vibrator must add no line, and the count below stays at the
    // two earlier calls.
    EXPECT_THAT(log.Lines(), ElementsAre("c.d not installed", testing::StartsWith("exception"), "a.b not installed"));
    EXPECT_EQ(Phone().vibrations.size(), 2u);
}

TEST_F(SmallComponentsTest, AnEffectGrowsItsPoolOnlyWhileEveryCopyIsPlaying) {
    Boot();
    auto& effect = SceneObject::Create("Effect").AddComponent<Effect>(
        [](Effect& added) { added.fx = SceneObject::Create("Sparks").AddComponent<ParticleSystem>(); });
    // Held by reference, so the later size checks see copies added by Play.
    const std::vector<Transform*>& copies = effect.GetTransform().Children();
    EXPECT_EQ(copies.size(), 5u);
    for (int round = 0; round < 2; ++round) {
        for (int play = 0; play < 6; ++play) effect.Play({1, round, 0});
        EXPECT_EQ(copies.size(), 6u);
        EXPECT_EQ(copies.front()->Position(), Vec3(1, round, 0));
        // Lets the six copies finish; round two then reuses them, starting again with the first,
        // and the count stays at 6.
        Seconds(1.1);
    }
}

TEST_F(SmallComponentsTest, AManualAnimatorStopsShortOfALoopsEnd) {
    SceneObject& object = SceneObject::Create("Door");
    const Transform& leaf = object.AddChild("Leaf").GetTransform();
    const AnimationState open{.name = "Open",
                              .clip = {.loops = true, .tracks = {{"Leaf", Channel::X, Curve::Linear()}}}};
    object.AddComponent<StateAnimator>().SetGraph(std::make_shared<AnimationGraph>(AnimationGraph{{{{open}}}}));
    auto& manual = object.AddComponent<ManualAnimator>();
    manual.stateHashes = {StateAnimator::Hash("Open")};
    manual.SetIsAnimating(false);

    // Below 0 the time is held at 0 rather than wrapped to 0.8. Exactly 1 would wrap a looping
    // clip to its start, so it lands at 0.999, while 1.5 does wrap, to 0.5.
    for (const auto& [time, pose] : {std::pair{-0.2f, 0.0f}, {1, 0.999f}, {1.5f, 0.5f}}) {
        manual.Evaluate(time, "Open");
        Frames();
        EXPECT_NEAR(leaf.LocalPosition().x, pose, 1e-4f);
    }
    // The integer picks an entry of stateHashes; this overload stops at 0.99, and the pose is
    // readable without running a frame.
    manual.Evaluate(1, 0);
    EXPECT_NEAR(leaf.LocalPosition().x, 0.99f, 1e-4f);
    EXPECT_THROW(manual.Evaluate(0, 1), ArgumentOutOfRangeError);
}

TEST_F(SmallComponentsTest, OnlyThePlainFloatMapStopsAtItsEnds) {
    EXPECT_EQ((FloatMap{10, 20}.Evaluate(2)), 20);
    // Extrapolates: 15 is 1.5 times the input range, so 100 + 1.5 * 100 = 250.
    EXPECT_EQ((FloatMap2{0, 10, 100, 200}.Evaluate(15)), 250);
}

TEST_F(SmallComponentsTest, AWorldButtonAsksForItsModuleOnceAndKeepsItsTemplatesListeners) {
    auto& button = SceneObject::Create("Chest").AddComponent<Physics2DButton>();
    std::string heard;
    button.onClick.Add([&] { heard += "t"; });
    const HandlerId first = button.AddListener([&] { heard += "1"; });
    button.AddListener([&] { heard += "2"; });
    Boot();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Physics2DButton requires IEventManager module!"));

    button.OnClick({});
    button.RemoveListener(first);
    button.OnClick({});
    button.RemoveAllListeners();
    button.OnClick({});
    button.SetInteractable(false);
    button.OnClick({});
    // The clicks add "t12", "t2", "t" and nothing: RemoveAllListeners spares the handler added
    // directly to onClick.
    EXPECT_EQ(heard, "t12t2t");
}

TEST_F(SmallComponentsTest, APopTextRisesFadesAndGoesBackToItsPool) {
    Pooling::BehaviourPool<PopText> pool([] {
        auto& made = Canvas::CreateInWorld("Pop", nullptr, {2, 1}).Owner().AddComponent<PopText>();
        made.text = made.Owner().AddComponent<Text>();
        return Ref<PopText>(made);
    });
    PopText& pop = pool.Take();
    pop.Init(pool);
    pop.gradient = {{{0, Color::Black()}, {1, Color::Clear()}}};
    pop.flyUpCurve = Curve::Linear();
    pop.scaleCurve = Curve::Linear(0, 1, 2, 3);
    pop.speed = 4;

    pop.Show("+1", {1, 2, 3}, {});
    pop.Process(0.5f);
    EXPECT_NEAR(pop.GetTransform().Position().y, 4, 1e-4f);
    EXPECT_NEAR(pop.text->color.a, 0.5f, 1e-4f);
    pop.Process(0.75f);
    pop.Process(0.5f);
    // Age 1.25 takes the rise to its end, 2 + 4 * 1 = 6. The last Process changes nothing, since
    // scale stays at 1 + 1.25 = 2.25 instead of reaching 2.75.
    EXPECT_EQ(pop.GetTransform().Position(), Vec3(1, 6, 3));
    EXPECT_NEAR(pop.GetTransform().LocalScale().x, 2.25f, 1e-4f);

    pop.ReturnToPool();
    EXPECT_FALSE(pop.Owner().ActiveSelf());
    EXPECT_EQ(&pool.Take(), &pop);
}

}  // namespace

}  // namespace Testing
