/*
 * Runs tweens frame by frame and checks what they change, in which order and what ends them. With
 * adds a change that runs alongside, Then adds a step that waits for those before it, and Play
 * starts the chain under an owner. At 60 frames to the second, the frame counts below stand for
 * elapsed time.
 */
#include "base/errors/Error.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/runtime/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct TweenTest : Testing::EngineTest {
    RectTransform& rect = RectTransform::Create("Label");
    CanvasGroup& group = rect.Owner().AddComponent<CanvasGroup>();
};

TEST_F(TweenTest, ChangesRunTogetherOrInTurnEachFromTheValueItFinds) {
    int calls = 0;
    const TweenHandle handle = SlideToY(rect, 100, 1)
                                   .With(FadeTo(group, 0, 0.5f))
                                   .Then([&] { rect.SetLocalScale(Vec3(5 + calls++)); })
                                   .Then(ScaleTo(rect, Vec3(1), 1).SetEase(Ease::Linear))
                                   .Play(rect);
    // Moving x after the start shows that the slide writes only y.
    rect.SetAnchoredPosition({7, 0});
    Frames(30);
    // The default ease has covered three quarters of the way at half time.
    EXPECT_NEAR(rect.AnchoredPosition().y, 75, 0.1f);
    EXPECT_NEAR(group.alpha, 0, 0.001f);
    EXPECT_EQ(calls, 0);

    Frames(60);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(7, 100));
    // Half a second into the third step. It starts from the 5 set by the callback, so halfway to 1
    // is 3; a value read when Play was called would have been 1.
    EXPECT_NEAR(rect.LocalScale().x, 3, 0.01f);

    Frames(31);
    EXPECT_EQ(rect.LocalScale(), Vec3(1));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(TweenTest, ALoopKeepsTimeAndItsStartingValuesUntilItIsPaused) {
    const TweenHandle handle = MoveTo(rect, {10, 0, 0}, 0.11f).SetEase(Ease::Linear).Loop().Play(rect);
    Frames(60);
    // One second is 9 loops of 0.11 and a remainder of 1/11 of a loop. Dropping the leftover time
    // at each restart would drift away from this.
    EXPECT_NEAR(rect.Position().x, 10 / 11.0f, 0.01f);
    handle.Pause();
    Frames(3);
    EXPECT_NEAR(rect.Position().x, 10 / 11.0f, 0.01f);
}

TEST_F(TweenTest, OnlyAnUnscaledTweenGetsTheGameOutOfAStandstill) {
    Time::SetScale(0);
    FadeTo(group, 0, 0.1f).Play(rect);
    Frames(20);
    EXPECT_EQ(group.alpha, 1);

    Tween::Value(0, 1, 1, Time::SetScale).Unscaled().Play();
    Frames(61);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TweenTest, EndsWithItsTargetItsOwnerAStopOrAnError) {
    int finished = 0;
    const auto finish = [&] { ++finished; };
    Transform& other = SceneObject::Create("Other").GetTransform();
    // This one loses its target when other is destroyed; the next loses its owner.
    ScaleTo(other, Vec3(2), 0.2f).Then(finish).Play(rect);
    ScaleTo(rect, Vec3(2), 0.2f).Then(finish).Play(other);
    FadeTo(group, 0, 0.2f).Then(finish).Play(rect).Stop();
    // The loop has no length, yet the error must end it and be logged once, not once per round.
    FadeTo(group, 0, 0).Then([] { throw Error("Broken"); }).Then(finish).Loop().Play(rect);
    Destroy(other.Owner());
    Frames(30);
    EXPECT_EQ(finished, 0);
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Engine
