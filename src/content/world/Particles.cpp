/*
 * Sets up the two particle effects of the world, a confetti burst and a stream of sparkles. Both
 * go through one helper, which adds a child with an unlit material and a shared mesh; the caller
 * gets the system back to adjust or play.
 */
#include "content/world/Particles.h"

#include "content/world/Palette.h"

namespace Content {

namespace {

// The second quad is turned over to face down and painted greyer, so a tumbling piece is seen from
// both sides.
void PaperModel(MeshBuilder& mesh) {
    mesh.Quad({1, 0.6f}).At({}, {180, 0, 0}).Paint({0.82f, 0.82f, 0.88f}).Quad({1, 0.6f});
}

void MoteModel(MeshBuilder& mesh) {
    mesh.Disc(0.5f, 0, 4);
}

ParticleSystem& AddEffect(SceneObject& parent, const char* name, Vec3 position, Model model) {
    auto& effect = AddNode(parent, name, position).AddComponent<ParticleSystem>();
    effect.mesh = MeshOf(model);
    effect.material = Material::Create({.lit = false});
    return effect;
}

}  // namespace

ParticleSystem& AddConfetti(SceneObject& parent, Vec3 position, int count, float speed) {
    ParticleSystem& confetti = AddEffect(parent, "Confetti", position, PaperModel);
    confetti.palette.assign(Palette::kRainbow.begin(), Palette::kRainbow.end());
    confetti.burst = count;
    confetti.spread = 25;
    // Launch speed and lifetime both grow with `speed`: 10 gives speeds of 3.5 to 10 and lives of
    // 1 to 1.7 seconds.
    confetti.speed = {speed * 0.35f, speed};
    confetti.lifetime = {speed * 0.1f, speed * 0.17f};
    confetti.size = {0.14f, 0.24f};
    confetti.spin = {200, 700};
    confetti.gravity = 5;
    confetti.drag = 2.5f;
    return confetti;
}

ParticleSystem& AddSparkles(SceneObject& parent, Vec3 position, Vec3 box) {
    ParticleSystem& sparkles = AddEffect(parent, "Sparkles", position, MoteModel);
    sparkles.startBox = box;
    sparkles.rate = 26;
    sparkles.spread = 8;
    sparkles.speed = {1, 2.4f};
    sparkles.size = {0.08f, 0.18f};
    sparkles.spin = {-120, 120};
    sparkles.loop = sparkles.playOnEnable = sparkles.faceCamera = true;
    return sparkles;
}

}  // namespace Content
