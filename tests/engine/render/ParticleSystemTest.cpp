/*
 * Plays particle effects on the test clock and compares positions and counts with values worked
 * out by hand. Ranges with equal ends take the chance out of speed and lifetime.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    ParticleSystem& effect = SceneObject::Create("Effect").AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, ABurstFliesAndFallsFromItsObject) {
    effect.GetTransform().SetPosition({10, 0, 0});
    effect.burst = 5;
    effect.direction = kRight;
    effect.spread = 0;
    effect.speed = {4, 4};
    effect.gravity = 8;
    EXPECT_TRUE(effect.Particles().empty());

    effect.Play();
    Seconds(0.5);
    ASSERT_EQ(effect.Particles().size(), 5u);
    // After half a second, 4 * 0.5 = 2 to the right of 10 gives 12, and the fall is 8 * 0.5 * 0.5
    // / 2 = 1.
    EXPECT_LT(glm::distance(effect.Particles()[0].position, Vec3(12, -1, 0)), 0.01f);
}

TEST_F(ParticleSystemTest, AStreamOutlivesItsDurationAndALoopKeepsItsNumber) {
    effect.rate = 10;
    effect.lifetime = {2, 2};
    effect.Play();
    Seconds(1.5);
    // Ten and not fifteen: emission stopped after one second, while particles that live for two
    // are all still there.
    EXPECT_EQ(effect.Particles().size(), 10u);
    Seconds(1.6);
    EXPECT_FALSE(effect.IsPlaying());

    effect.loop = true;
    effect.Play();
    // At a steady rate the number alive is 10 * 2 = 20. The odd 0.05 s keeps the check between two
    // births.
    Seconds(30.05);
    EXPECT_EQ(effect.Particles().size(), 20u);
    effect.rate = 1e9;
    // No frame runs after the rate changes, so the count must follow the new rate at the call
    // itself and stop at the limit.
    EXPECT_EQ(std::ssize(effect.Particles()), ParticleSystem::kMaxParticles);
}

}  // namespace
}  // namespace Engine
