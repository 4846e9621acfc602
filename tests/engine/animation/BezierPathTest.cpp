/*
 * Checks that a path of cubic pieces is measured and travelled by distance, in world space. Pieces
 * share their end points, so n pieces take 3n + 1 control points.
 */
#include <numbers>

#include "base/errors/Error.h"
#include "engine/animation/BezierPath.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct BezierPathTest : Testing::EngineTest {
    BezierPath& path = SceneObject::Create("Path").AddComponent<BezierPath>();
};

TEST_F(BezierPathTest, IsTravelledByDistanceWhereItsObjectStandsAndStopsAtItsEnds) {
    // A straight piece whose handles lie on its ends, then a quarter circle of radius 10.
    path.SetControlPoints({{}, {}, {10, 0, 0}, {10, 0, 0}, {15.523f, 0, 0}, {20, 0, 4.477f}, {20, 0, 10}});
    // Control points are local; the expected points below include this position.
    path.GetTransform().SetPosition({100, 1, 0});
    const float arc = 5 * std::numbers::pi_v<float>;
    EXPECT_NEAR(path.Length(), 10 + arc, 0.01f);

    // Distances outside the path stop at its ends. Handles lying on the ends make the curve
    // parameter uneven: at a fifth of the first piece it has covered only 1.04, while distance 2
    // must give exactly x = 2. Halfway round the arc, 7.071 is 10 * sin 45°.
    const struct {
        float distance;
        Vec3 point, direction;
    } cases[] = {{-1, {100, 1, 0}, kRight},
                 {2, {102, 1, 0}, kRight},
                 {10 + arc / 2, {117.071f, 1, 2.929f}, {0.707f, 0, 0.707f}},
                 {99, {120, 1, 10}, kForward}};
    for (const auto& test : cases) {
        EXPECT_LT(glm::distance(path.PointAt(test.distance), test.point), 0.01f) << test.distance;
        EXPECT_LT(glm::distance(path.RotationAt(test.distance) * kForward, test.direction), 0.01f) << test.distance;
        EXPECT_LT(glm::distance(path.ClosestPoint(test.point + kUp), test.point), 0.01f) << test.distance;
    }
}

TEST_F(BezierPathTest, WithoutPointsItIsItsObjectsPositionAndAnUnfinishedPieceIsRefused) {
    EXPECT_EQ(path.Length(), 0);
    EXPECT_EQ(path.PointAt(1), Vec3());
    // Two points do not make a whole piece.
    EXPECT_THROW(path.SetControlPoints({{}, kRight}), ArgumentError);
    path.SetLine({}, {8, 0, 0});
    EXPECT_NEAR(path.Length(), 8, 0.001f);
}

}  // namespace
}  // namespace Engine
