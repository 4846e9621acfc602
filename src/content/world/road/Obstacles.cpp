/*
 * Builds the two deadly obstacles of the road, spikes that block a lane and a saw that swings
 * across. Both get their tag, solid collider and layers from one helper, and then a component of
 * the game that gives them their behaviour. Scaled parent or child objects keep the moving parts
 * separate from what must hold its size.
 */
#include "content/world/road/Obstacles.h"

#include <cmath>

#include "content/world/Measures.h"
#include "content/world/Palette.h"
#include "engine/animation/StateAnimator.h"
#include "engine/physics/Collider.h"
#include "game/road/MovebleDeadBlock.h"
#include "game/road/StaticDeadBlock.h"

namespace Content {

namespace {

constexpr float kSawRadius = 0.42f;

void SpikesModel(MeshBuilder& mesh) {
    mesh.Paint(Palette::kDark).At({0, 0.26f, 0}).RoundedBox({0.5f, 0.52f, 0.9f}, 0.07f);
    mesh.Paint(Palette::kDanger).Faceted();
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // These cones are tipped over to point back at the oncoming runner, and the side turn fans
        // them out by 14 degrees.
        mesh.At({-0.42f, 0.26f, side * 0.3f}, {0, side * 14, 90}).Cone(0.13f, 0.4f, 6);
        mesh.At({0, 0.73f, side * 0.31f}, {side * 16, 0, 0}).Cone(0.15f, 0.48f, 6);
    }
}

/// It turns about x.
void BladeModel(MeshBuilder& mesh) {
    constexpr int kTeeth = 10;
    mesh.Paint(Palette::kDanger).Faceted();
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const Vec3 turn(360.0f * static_cast<float>(tooth) / kTeeth, 0, 0);
        // The teeth stand 36 degrees apart, just outside the disc, and each leans 18 degrees
        // further to give the blade a direction.
        mesh.At(FromEuler(turn) * kUp * (kSawRadius + 0.04f), turn + Vec3(18, 0, 0), {0.35f, 1, 1})
            .Cone(0.13f, 0.24f, 4);
    }
    // Smooth shading for the round parts, whose axis is turned from y to x. Each cylinder is
    // narrower but longer than the one before, so it shows on both faces.
    mesh.Faceted(false).At({}, {0, 0, 90});
    mesh.Paint(Palette::kDark).Cylinder(kSawRadius, 0.08f, 20);
    mesh.Paint(Palette::kSteel).Cylinder(0.29f, 0.1f, 16);
    mesh.Paint(Palette::kDanger).Cylinder(0.11f, 0.16f, 6);
}

void SlotModel(MeshBuilder& mesh) {
    // One unit long, to be scaled to the saw's travel. The dark quad is smaller and a little
    // higher, which leaves a red edge.
    mesh.Paint(Palette::kDanger).At({0, 0.006f, 0}).Quad({0.34f, 1});
    mesh.Paint(Palette::kDark).At({0, 0.012f, 0}).Quad({0.2f, 0.98f});
}

void MakeDeadly(SceneObject& obstacle, Vec3 size) {
    obstacle.SetTag(Tags::kDead);
    // Raised by half its height to stand on the surface. It meets blocks as well as the runner.
    Collider::AddSolid(obstacle, size, kUp * (size.y / 2))
        .SetLayers(Layers::kSignal | Layers::kGround, Layers::kRunner | Layers::kBlock);
}

}  // namespace

void AddSpikes(SceneObject& part, Vec3 position) {
    // The dodge has a fixed length in its parent's units. Stretched, it clears the road from any lane.
    constexpr float kDodgeStretch = 1.8f;
    SceneObject& track = AddNode(part, "SpikesTrack", position);
    track.GetTransform().SetLocalScale({1, 1, kDodgeStretch});
    SceneObject& spikes = AddShape(track, "Spikes", SpikesModel).Owner();
    // Undoes the stretch for the spikes themselves: a local step of 1 along z covers 1.8, but
    // their shape and collider keep their size.
    spikes.GetTransform().SetLocalScale({1, 1, 1 / kDodgeStretch});
    MakeDeadly(spikes, {0.6f, 0.7f, 0.7f});
    spikes.AddComponent<StaticDeadBlock>();
}

void AddSaw(SceneObject& part, Vec3 position, float farZ) {
    const float travel = position.z - farZ;
    // The slot is centred between the two ends. From z 1 to -1 the travel is 2, its middle is 0
    // and its length about 3.1, which leaves room for the blade at both ends. The absolute value
    // allows for either direction.
    AddShape(part, "Slot", SlotModel, position - Vec3(0, 0, travel / 2))
        .GetTransform()
        .SetLocalScale({1, 1, std::abs(travel) + 2.6f * kSawRadius});

    SceneObject& saw = AddNode(part, "Saw", position);
    MakeDeadly(saw, {0.2f, 0.8f, 0.7f});
    auto& swing = saw.AddComponent<MovebleDeadBlock>();
    swing.moveOffset = {0, 0, travel};
    swing.moveTime = 1.7f;

    const AnimationClip turn{
        .seconds = 0.9f, .loops = true, .tracks = {{"", Channel::AngleX, Curve::Linear(0, 0, 1, 360)}}};
    // The animator sits on the blade, not on the saw, so the collider doesn't turn with it.
    AddShape(saw, "Blade", BladeModel, {0, 0.33f, 0})
        .Owner()
        .AddComponent<StateAnimator>()
        .SetGraph(std::make_shared<AnimationGraph>(AnimationGraph{{AnimationLayer{.states = {{"Turn", turn}}}}}));
}

}  // namespace Content
