/*
 * Checks the axis convention of the rotation helpers and the round trip between Euler angles and
 * quaternions, within float tolerance.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace Engine {
namespace {

TEST(Math, LookingAlongXPutsRightOnNegativeZ) {
    for (const Quat& rotation : {LookRotation(kRight), FromEuler({0, 90, 0})}) {
        EXPECT_LT(glm::distance(rotation * kForward, kRight), 1e-5f);
        EXPECT_LT(glm::distance(rotation * kRight, -kForward), 1e-5f);
    }
}

TEST(Math, EulerAnglesComeBackAsTheSameRotation) {
    for (const Vec3& angles : {Vec3{10, 20, 30}, Vec3{-40, 200, 359}, Vec3{90, 30, 10}, Vec3{-90, 0, 45}}) {
        const Quat rotation = FromEuler(angles);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5f);
    }
    // Angles come back from 0 upwards, so -10 returns as 350.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-10, 20, 30})), Vec3{350, 20, 30}), 1e-2f);
}

}  // namespace
}  // namespace Engine
