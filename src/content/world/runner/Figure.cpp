/*
 * Models the runner's body parts and hangs them together as a tree of joints. Each model is drawn
 * around its own joint, so that turning the joint's object bends the body there. Every part passes
 * through the same wrapper, which adds a dark outline, and the names given to the joints are the
 * ones that the animations drive.
 */
#include "content/world/runner/Figure.h"

#include <string>
#include <utility>
#include <vector>

#include "content/world/Palette.h"

namespace Content {

namespace {

// The bone lengths also place the next joint, so that the elbow and the knee stay at the end of
// the limb above.
constexpr float kArmBone = 0.21f;
constexpr float kLegBone = 0.27f;

/// Hangs from its joint, and is round at both ends so that a bend shows no gap.
MeshBuilder& Bone(MeshBuilder& mesh, float radius, float length) {
    // The centres of the round ends lie on the two joints. An upper arm of 0.21 with radius 0.055
    // is 0.32 long, from 0.055 above the shoulder to 0.265 below it.
    return mesh.At({0, -length / 2, 0}).Capsule(radius, length + 2 * radius);
}

void HipsModel(MeshBuilder& mesh) {
    mesh.At({0, 0.02f, 0}, {}, {0.88f, 0.8f, 1.08f}).Sphere(0.15f);
}

void TorsoModel(MeshBuilder& mesh) {
    mesh.At({0, 0.2f, 0}, {}, {0.85f, 1, 1.1f}).Capsule(0.155f, 0.48f, 16);
    mesh.PaintFixed(Palette::kTrim).At({-0.15f, 0.23f, 0}).RoundedBox({0.13f, 0.24f, 0.21f}, 0.055f, 3);
    mesh.Paint(Color::White()).At({-0.213f, 0.23f, 0}, {0, 0, 90}).Cylinder(0.045f, 0.015f, 12);
}

void HeadModel(MeshBuilder& mesh) {
    mesh.At({0, 0.17f, 0}).Sphere(0.19f, 20);
    mesh.PaintFixed(Palette::kTrim).At({0, 0.225f, 0}, {0, 0, 10});
    // The band sits 0.055 above the middle of the head, where the sphere is about 0.182 in radius,
    // so its 0.2 stands out.
    mesh.Lathe({{0.18f, -0.04f}, {0.2f, -0.03f}, {0.187f, 0.03f}, {0.16f, 0.04f}}, 20);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.PaintFixed(Palette::kTrim).At({-0.25f, 0.16f, side * 0.04f}, {0, side * 28, -62}, {0.5f, 1, 1});
        mesh.Capsule(0.032f, 0.18f, 8);
        mesh.At({0.155f, 0.15f, side * 0.075f}, {}, {0.7f, 1.15f, 1}).Sphere(0.048f, 12);
        mesh.PaintFixed(Palette::kDark).At({0.178f, 0.15f, side * 0.08f}).Sphere(0.024f, 8);
    }
}

void UpperArmModel(MeshBuilder& mesh) {
    Bone(mesh, 0.055f, kArmBone);
}

void ForearmModel(MeshBuilder& mesh) {
    Bone(mesh, 0.05f, kArmBone).PaintFixed(Palette::kTrim).At({0, -kArmBone, 0}).Sphere(0.068f, 12);
}

void ThighModel(MeshBuilder& mesh) {
    Bone(mesh, 0.076f, kLegBone);
}

void ShinModel(MeshBuilder& mesh) {
    // Shortened to end inside the shoe: 0.23 + 0.064 = 0.294 below the knee, while the sole
    // reaches 0.332. At full length it would poke out at 0.334. Hip to sole comes to 0.03 + 0.27 +
    // 0.332, which matches the hips' height of 0.63.
    Bone(mesh, 0.064f, kLegBone - 0.04f);
    mesh.PaintFixed(Palette::kTrim).At({0.04f, -kLegBone, 0}).RoundedBox({0.25f, 0.11f, 0.145f}, 0.05f, 2);
    mesh.PaintFixed(Palette::kDark).At({0.04f, -kLegBone - 0.047f, 0}).RoundedBox({0.24f, 0.03f, 0.135f}, 0.014f);
}

/// The model inside a slightly larger, dark shell that faces inwards and so shows only around it. The line sets the
/// figure off from a stack of its own colour.
template <Model kModel>
void Outlined(MeshBuilder& mesh) {
    constexpr float kLineWidth = 0.014f;
    kModel(mesh);
    const std::shared_ptr<Mesh> body = mesh.Build();
    std::vector<Mesh::Vertex> shell(body->Vertices().begin(), body->Vertices().end());
    for (Mesh::Vertex& vertex : shell) vertex = {vertex.position + vertex.normal * kLineWidth, kUp};
    // Reading all indices backwards turns each triangle over: 0 1 2 becomes 2 1 0.
    const Mesh insideOut(std::move(shell), {body->Indices().rbegin(), body->Indices().rend()});
    // The copied vertices are already in place, so the position left over from the model's last
    // shape has to be cleared.
    mesh.At({}).PaintFixed(Palette::kDark).Add(insideOut);
}

template <Model kModel>
SceneObject& AddJoint(SceneObject& parent, const std::string& name, Vec3 position) {
    return AddShape(parent, name, Outlined<kModel>, position, kGlossy).Owner();
}

}  // namespace

MeshRenderer& AddFigure(SceneObject& skin) {
    SceneObject& figure = AddNode(skin, "Figure");
    // On "Figure" rather than the hips, so that the shadow stays down when the body jumps.
    AddShadow(figure, {0.95f, 0.8f});
    SceneObject& hips = AddJoint<HipsModel>(figure, "Hips", {0, 0.63f, 0});
    SceneObject& spine = AddJoint<TorsoModel>(hips, "Spine", {});
    AddJoint<HeadModel>(spine, "Head", {0.01f, 0.43f, 0});
    for (const float side : {-1.0f, 1.0f}) {
        // The left side is +z, as for the lanes.
        const std::string suffix = side > 0 ? "L" : "R";
        SceneObject& arm = AddJoint<UpperArmModel>(spine, "Shoulder" + suffix, {0, 0.34f, side * 0.195f});
        AddJoint<ForearmModel>(arm, "Elbow" + suffix, {0, -kArmBone, 0});
        SceneObject& leg = AddJoint<ThighModel>(hips, "Thigh" + suffix, {0, -0.03f, side * 0.088f});
        AddJoint<ShinModel>(leg, "Knee" + suffix, {0, -kLegBone, 0});
    }
    return *spine.GetComponent<MeshRenderer>();
}

}  // namespace Content
