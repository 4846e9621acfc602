/*
 * Checks small canvas animations by their position or scale at chosen moments: coins flying along
 * paths, a button that swells while held, and looping movers. Each test builds its own rects under
 * one shared canvas and lets frames or seconds pass before it reads them.
 */
#include <array>

#include "engine/canvas/Canvas.h"
#include "engine/scene/Instantiate.h"
#include "game/widgets/EasyMove.h"
#include "game/widgets/FlyCoin.h"
#include "game/widgets/NewButtonEffect.h"
#include "game/widgets/TweenControllerUI.h"
#include "support/EngineTest.h"

namespace {

class WidgetsTest : public Testing::EngineTest {
protected:
    RectTransform& RectAt(Vec2 position) {
        return RectTransform::Create("Widget", &canvas.GetTransform()).Place(Alignment::Center, position, {10, 10});
    }

    Canvas& canvas = Canvas::Create("Screen");
};

TEST_F(WidgetsTest, CoinsSpreadOverTheThreePathsAndVanishAtTheEnd) {
    SceneObject& source = RectAt({}).Owner();
    // The source stays inactive as a template; only the copies are switched on, after the paths
    // are filled in.
    source.SetActive(false);
    auto& paths = source.AddComponent<FlyCoin>();
    paths.FlyingPoints1 = {RectAt({-300, 0})};
    paths.FlyingPoints2 = {RectAt({0, 150}), RectAt({0, 300})};
    paths.FlyingPoints3 = {RectAt({300, 0})};
    for (int i = 0; i < 1000; ++i) Instantiate(source, &canvas.GetTransform()).SetActive(true);

    Frames(20);
    std::array<int, 3> taken{};
    for (const FlyCoin* coin : canvas.Owner().GetComponentsInChildren<FlyCoin>()) {
        const Vec2 position = RectTransform::Of(coin->Owner()).AnchoredPosition();
        // By frame 20 a coin is about 200 units from the centre whichever path it took, so the
        // sign of x alone tells the paths apart.
        ASSERT_NEAR(glm::length(position), 200, 11);
        ++taken[position.x < 0 ? 0 : position.x == 0 ? 1 : 2];
    }
    // The shares add up to 1000. Over that many random picks a share near 0.44 strays by about 16,
    // so 50 leaves some three deviations.
    EXPECT_NEAR(taken[0], 330, 50);
    EXPECT_NEAR(taken[1], 442, 50);
    EXPECT_NEAR(taken[2], 228, 50);

    Frames(15);
    EXPECT_FALSE(canvas.Owner().GetComponentInChildren<FlyCoin>());
}

TEST_F(WidgetsTest, AHeldButtonSwellsAndComesBackUnlessItIsDisabled) {
    RectTransform& rect = RectAt({});
    auto& button = rect.Owner().AddComponent<Button>();
    auto& effect = rect.Owner().AddComponent<NewButtonEffect>();
    const auto scaleAfter = [&](void (NewButtonEffect::*act)()) {
        (effect.*act)();
        Seconds(1);
        return rect.LocalScale().x;
    };

    EXPECT_NEAR(scaleAfter(&NewButtonEffect::Hold), 1.175f, 0.03f);
    EXPECT_NEAR(scaleAfter(&NewButtonEffect::Release), 1, 0.001f);
    // The button was released first, so a scale of 1 here means that Hold did nothing.
    button.interactable = false;
    EXPECT_NEAR(scaleAfter(&NewButtonEffect::Hold), 1, 0.001f);
}

TEST_F(WidgetsTest, LoopsGoToTheirTargetAndBackOrStayPutWithoutOne) {
    RectTransform& moving = RectAt({10, 0});
    RectTransform& scaling = RectAt({});
    RectTransform& idle = RectAt({30, 40});
    RectTransform& drifting = RectAt({5, 0});
    moving.Owner().AddComponent<TweenControllerUI>().targetPosition = {110, 0};
    auto& scale = scaling.Owner().AddComponent<TweenControllerUI>();
    scale.moveType = TweenControllerUI::MoveType::LoopScale;
    scale.targetScale = {3, 3};
    idle.Owner().AddComponent<TweenControllerUI>();
    auto& drift = drifting.Owner().AddComponent<EasyMove>();
    drift.Speed = 100;
    // From x 5 at 100 units a second the drift reads 105 after one second. It must be back at its
    // start after two to read 105 again in the next round.
    drift.EndOffsetX = 195;

    // A second round tells a loop from a tween that runs once there and back.
    for (int round = 0; round < 2; ++round) {
        Seconds(1);
        EXPECT_NEAR(moving.AnchoredPosition().x, 110, 4);
        EXPECT_NEAR(scaling.LocalScale().x, 3, 0.1f);
        EXPECT_NEAR(drifting.AnchoredPosition().x, 105, 6);
        EXPECT_EQ(idle.AnchoredPosition(), Vec2(30, 40));
        Seconds(1);
        EXPECT_NEAR(moving.AnchoredPosition().x, 10, 4);
        EXPECT_NEAR(scaling.LocalScale().x, 1, 0.1f);
    }
}

}  // namespace
