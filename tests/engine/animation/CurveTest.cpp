/*
 * Checks the pure functions that animation samples: curves, gradients and eases. Each is evaluated
 * at chosen inputs, including ones outside its range and ones on an empty object.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/animation/Gradient.h"

namespace Engine {
namespace {

TEST(Curve, FollowsItsSlopesBetweenKeysAndHoldsItsEnds) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    for (const Vec2& point : {Vec2{0, 10}, {1, 10}, {1.5f, 12.5f}, {3, 20}, {9, 20}}) {
        EXPECT_FLOAT_EQ(line.Evaluate(point.x), point.y);
    }
    // Slopes 0 and 4 at the two keys reproduce x squared exactly, hence 0.25 at 0.5.
    const Curve square{{{0, 0, 0, 0}, {2, 4, 4, 4}}};
    EXPECT_FLOAT_EQ(square.Evaluate(0.5f), 0.25f);
    EXPECT_EQ(Curve{}.Evaluate(0.5f), 0);
    EXPECT_FALSE(std::isnan(line.Evaluate(NAN)));
}

TEST(Curve, SmoothNeverOvershootsAndCycleHasNoKinkAtItsSeam) {
    // The steep rise to 0.95 followed by a nearly flat stretch is where a plain spline would swing
    // above 1 and come back down.
    const Curve rise = Curve::Smooth({{0, 0}, {0.1f, 0.95f}, {1, 1}});
    for (float time = 0; time < 0.98f; time += 0.01f) EXPECT_LE(rise.Evaluate(time), rise.Evaluate(time + 0.01f));

    const Curve wave = Curve::Cycle({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}});
    // Across the seam the neighbours are -1 at -0.25 and 1 at 0.25, so the slope is 2 / 0.5 = 4 on
    // both sides.
    EXPECT_NEAR(wave.Evaluate(0.01f), 0.04f, 0.003f);
    EXPECT_NEAR(wave.Evaluate(0.99f), -0.04f, 0.003f);
}

TEST(Gradient, BlendsBetweenItsStops) {
    const Gradient fade{{{0.5f, Color::White()}, {1, Color::Clear()}}};
    EXPECT_EQ(fade.Evaluate(0), Color::White());
    EXPECT_EQ(fade.Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(fade.Evaluate(2), Color::Clear());
    EXPECT_EQ(Gradient{}.Evaluate(0), Color::White());
}

TEST(Ease, EndsExactlyAndOnlyOvershootLeavesTheWay) {
    for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::Overshoot}) {
        // Progress before the start is clamped to 0.
        EXPECT_EQ(Eased(ease, -1), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        EXPECT_EQ(Eased(ease, 0.6f) > 1, ease == Ease::Overshoot);
    }
}

}  // namespace
}  // namespace Engine
