/*
 * Plays animation graphs on a small figure and reads the pose back from its leg. A graph holds
 * layers, a layer holds states, and a state plays a clip whose tracks find their objects by name.
 * Expected values count 60 frames to the second. The graph must be set before a state can be
 * played or a layer weighted.
 */
#include "base/errors/Error.h"
#include "engine/animation/StateAnimator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct StateAnimatorTest : Testing::EngineTest {
    // A rest height other than zero shows that clips add to the rest pose instead of replacing it;
    // Lifted takes it off again.
    StateAnimatorTest() { leg.SetLocalPosition({0, 1, 0}); }

    void Use(std::vector<AnimationLayer> layers) {
        animator.SetGraph(std::make_shared<AnimationGraph>(AnimationGraph{std::move(layers)}));
    }
    // The track finds "Leg" although it is a grandchild of the animated figure.
    static AnimationClip Lift(Curve curve, bool loops = false) { return {1, loops, {{"Leg", Channel::Y, curve}}}; }
    float Lifted() const { return leg.LocalPosition().y - 1; }

    SceneObject& figure = SceneObject::Create("Figure");
    Transform& leg = figure.AddChild("Hip").AddChild("Leg").GetTransform();
    StateAnimator& animator = figure.AddComponent<StateAnimator>();
};

TEST_F(StateAnimatorTest, AParameterSpeedsAStateUpWhichThenGoesOnToItsNext) {
    Use({{{{.name = "Run", .clip = Lift(Curve::Linear(), true)},
           {.name = "Kick", .clip = Lift(Curve::Linear(0, 0, 1, 10)), .speedParameter = "Pace", .next = "Run"}}}});
    Frames(75);
    // Time keeps counting through loops, while the pose uses only the fraction, 0.25.
    EXPECT_NEAR(animator.NormalizedTime(), 1.25f, 0.001f);
    EXPECT_NEAR(Lifted(), 0.25f, 0.001f);

    animator.SetFloat("Pace", 3);
    animator.Play("Kick");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    // 10 frames at three times the speed are half a second of the clip, and half of 10 is 5. After
    // 11 more the clip is at 1.05 seconds and has passed its end.
    Frames(10);
    EXPECT_NEAR(Lifted(), 5, 0.01f);
    Frames(11);
    EXPECT_EQ(animator.StateName(), "Run");
}

TEST_F(StateAnimatorTest, ALayerOverridesOnlyItsChannelsAndANewGraphFadesIn) {
    Use({{{{.clip = {.tracks = {{"Leg", Channel::Y, Curve::Constant(2)},
                                {"Leg", Channel::AngleX, Curve::Constant(30)}}}}}},
         {{{.clip = Lift(Curve::Constant(4))}}}});
    for (const float weight : {1.0f, 0.5f, 0.0f}) {
        animator.SetLayerWeight(1, weight);
        Frames();
        // The upper layer blends 2 towards 4 by its weight and leaves the angle alone, as it has
        // no track for it.
        EXPECT_FLOAT_EQ(Lifted(), 2 + 2 * weight);
        EXPECT_NEAR(leg.LocalEulerAngles().x, 30, 0.01f);
    }

    Use({{{{.clip = Lift(Curve::Constant(6)), .fadeSeconds = 1}}}});
    Frames(30);
    // The fade starts from the pose last shown, 2, so halfway to 6 is 4.
    EXPECT_NEAR(Lifted(), 4, 0.01f);
    Frames(31);
    EXPECT_FLOAT_EQ(Lifted(), 6);
    // The new graph has no angle track, so the rotation returns to rest.
    EXPECT_EQ(leg.LocalRotation(), Quat());
}

TEST_F(StateAnimatorTest, ATriggerLeadsToAStateWhoseEndEventReachesTheCopyThatPlayedItOnce) {
    std::vector<SceneObject*> ended;
    figure.AddComponent<CanvasGroup>().alpha = 0;
    const AnimationClip cover{
        0.5f, false, {{"", Channel::Opacity, Curve::Linear()}}, [&](SceneObject& object) { ended.push_back(&object); }};
    Use({{{{.name = "Clear"}, {.name = "Cover", .clip = cover, .trigger = "FadeOut"}}}});
    SceneObject& copy = Instantiate(figure);

    // The trigger is set in every frame for twice the clip's length. Restarting the state each
    // time would keep it from ever ending.
    for (int frame = 0; frame < 60; ++frame) {
        copy.GetComponent<StateAnimator>()->SetTrigger("FadeOut");
        Frames();
    }
    EXPECT_THAT(ended, testing::ElementsAre(&copy));
    EXPECT_EQ(copy.GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(figure.GetComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(StateAnimatorTest, ADisabledAnimatorIsPosedByHandAndRefusesWhatItLacks) {
    Use({{{{.name = "Open", .clip = Lift(Curve::Linear()), .fadeSeconds = 1},
           {.name = "Wave", .clip = {.tracks = {{"Arm"}}}}}}});
    animator.SetEnabled(false);
    animator.Play(StateAnimator::Hash("Open"), 0, 0.25f);
    Frames(5);
    // Posed at a quarter of the clip, without the fade, and five frames do not move it on.
    EXPECT_FLOAT_EQ(Lifted(), 0.25f);

    EXPECT_THROW(animator.Play("Shut"), ArgumentError);
    // The state exists, but its track names an object the figure does not have.
    EXPECT_THROW(animator.Play("Wave"), ArgumentError);
    EXPECT_THROW(animator.SetLayerWeight(1, 0), ArgumentOutOfRangeError);
    EXPECT_EQ(animator.StateName(), "Open");
}

}  // namespace
}  // namespace Engine
