/*
 * Builds a fixed scene out of simple shapes: a road with peaks, rows of blocks and a tower, a
 * figure, a gate with sparks, and a button that throws confetti. Most shapes go through Place,
 * which turns a mesh, a position and a surface into an object. The x axis runs along the road and
 * z across it, with the road's surface at y = 0, and the positions in the functions depend on that
 * shared layout.
 */
#include "content/showcase/ShowcaseScene.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Color kLaneColors[] = {Color::Hex(0xFFC928), Color::Hex(0x2B6CF0), Color::Hex(0xF0487A)};

// The mesh is shared, so one build can serve many objects, while the material is created anew for
// each call.
MeshRenderer& Place(std::shared_ptr<Mesh> mesh, Vec3 position, const Surface& surface = {}) {
    SceneObject& object = SceneObject::Create("Shape");
    object.GetTransform().SetPosition(position);
    return MeshRenderer::AddTo(object, std::move(mesh), Material::Create(surface));
}

void AddRoad() {
    MeshBuilder road;
    road.Paint(Color::Hex(0xF3F0FA)).At({0, -0.2f, 0}).Box({10, 0.4f, 3.6f}).Paint(Color::Hex(0xA99BE8));
    // The kerbs begin at 1.9 - 0.1 = 1.8, just where the road of width 3.6 ends, and rise 0.1
    // above its surface.
    for (const float side : {-1.9f, 1.9f}) road.At({0, -0.15f, side}).Box({10, 0.5f, 0.2f});
    const auto piece = road.Build();
    const auto peak = MeshBuilder().Faceted().Cone(5, 14, 6).Build();
    // Eleven pieces of length 10 cover x from -15 to 95, so the road already begins behind the
    // camera.
    for (int i = -1; i < 10; ++i) {
        Place(piece, {i * 10, 0, 0});
        // Peaks switch sides with each step and vary in depth. The remainder of -1 is -1, which
        // still counts as odd here, so the first peak stands at z = -11 and y = -8.
        Place(peak, {i * 10 + 14, -9 - i % 3, i % 2 ? -11 : 12}, {.color = Color::Hex(0x6FD3B8)});
    }
}

void AddBlocks() {
    const auto slab = MeshBuilder().RoundedBox({0.4f, 0.1f, 0.9f}, 0.02f).Build();
    for (int i = 0; i < 150; ++i) {
        const int lane = i % 3;
        const int row = i / 3;
        // The integer division adds a gap of 5 after every ten rows and moves the colours on by
        // one lane. For i = 31, lane 1 of row 10, x is 3 + 7 + 5 = 15 and the colour index is (1 +
        // 1) % 3 = 2.
        Place(slab, {3 + row * 0.7f + row / 10 * 5, 0.05f, (lane - 1) * 1.1f},
              {.color = kLaneColors[(lane + row / 10) % 3]});
    }
    // The tower: slabs 0.1 thick at steps of 0.11, so a thin gap keeps them apart.
    for (int i = 0; i < 24; ++i) Place(slab, {0.8f, 0.3f + i * 0.11f, 0}, {.color = kLaneColors[1]});
}

void AddFigure() {
    MeshBuilder figure;
    figure.At({0, 1.22f, 0}).Sphere(0.17f, 20).At({0, 0.8f, 0}).Capsule(0.17f, 0.6f, 20);
    // Each pass adds one leg and one arm, mirrored by the sign of `side`.
    for (const float side : {-1.0f, 1.0f}) {
        figure.At({side * 0.08f, 0.3f, side * 0.09f}, {0, 0, side * 18}).Capsule(0.08f, 0.64f);
        figure.At({0.24f, 0.82f, side * 0.2f}, {0, 0, 62}).Capsule(0.055f, 0.6f);
    }
    Place(figure.Build(), {}, {.color = kLaneColors[1], .gloss = 0.5f});
    // A soft shadow, raised by 0.01 so that it does not fight with the road's surface at the same
    // height.
    Place(MeshBuilder().Disc(0.5f, 0.8f).Build(), {0, 0.01f, 0},
          {.color = Color::Hex(0x30285A, 0.35f), .lit = false, .blend = Blend::Transparent});
}

void AddGate() {
    const Color glass = kLaneColors[2].WithAlpha(0.35f);
    // At x = 12 the gate stands in the gap between the tenth row of blocks, at 9.3, and the
    // eleventh, at 15.
    SceneObject& gate = Place(MeshBuilder().Box({0.05f, 2, 3.6f}).Build(), {12, 1, 0},
                              {.color = glass, .lit = false, .blend = Blend::Transparent})
                            .Owner();
    auto& sparks = gate.AddComponent<ParticleSystem>();
    sparks.mesh = MeshBuilder().Disc(1, 0.6f, 8).Build();
    sparks.material = Material::Create({.lit = false, .blend = Blend::Transparent});
    sparks.startColor = kLaneColors[2];
    // As high and wide as the gate but deeper, so sparks start on both sides of the pane.
    sparks.startBox = {0.2f, 2, 3.6f};
    sparks.speed = {0.5f, 1.5f};
    sparks.rate = 40;
    sparks.loop = sparks.faceCamera = true;
    sparks.Play();
}

void AddConfettiButton() {
    auto& confetti = SceneObject::Create("Confetti").AddComponent<ParticleSystem>();
    confetti.mesh = MeshBuilder().Box({1, 0.1f, 0.6f}).Build();
    confetti.palette.assign(std::begin(kLaneColors), std::end(kLaneColors));
    confetti.burst = 120;
    confetti.speed = {4, 12};
    confetti.lifetime = {1.5f, 2.5f};
    confetti.spin = {200, 700};
    confetti.gravity = 5;
    confetti.drag = 2.5f;

    auto& face = AddElement<Image>(Canvas::Create("Screen").GetRectTransform(), "Celebrate");
    face.GetRectTransform().Place(Alignment::Bottom, {0, 120}, {520, 150});
    face.color = Color::Hex(0x2FBF62);
    face.shape.cornerRadius = 48;
    // Nothing plays the confetti before a click. Each click calls Play on the same system.
    face.Owner().AddComponent<Button>().onClick.Add(&confetti, &ParticleSystem::Play);
    auto& label = AddElement<Text>(face.GetTransform(), "Label");
    label.SetText("Celebrate");
    label.SetStyle({.size = 64, .bold = true});
    label.color = Color::White();
}

}  // namespace

void BuildShowcaseScene() {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.AddComponent<Camera>();
    eye.AddComponent<Environment>();
    eye.GetTransform().SetPosition({-4.1f, 2.4f, -1.8f});
    eye.GetTransform().SetEulerAngles({11, 74, 0});
    AddRoad();
    AddBlocks();
    AddFigure();
    AddGate();
    AddConfettiButton();
}

}  // namespace Content
