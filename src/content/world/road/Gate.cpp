/*
 * Assembles a colour gate on a road part: a trigger for the runner, a translucent curtain,
 * sparkles and a frame. The curtain's image is the link between them, since both the game's
 * component and the frame hold it, and the frame copies its colour when it starts.
 */
#include "content/world/road/Gate.h"

#include "content/world/Measures.h"
#include "content/world/Palette.h"
#include "content/world/Particles.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/physics/Collider.h"
#include "game/road/SwitchColorPart.h"

namespace Content {

namespace {

constexpr float kHeight = 1.9f;

/// Paints the frame on its object in the colour that the gate was given.
class GateFrame final : public Component {
public:
    Ref<Image> curtain;

    void OnStart() override {
        // The curtain must have its colour by now, as it is read just once. Its alpha is 0.8, so
        // it is raised to 1 to keep the frame solid.
        GetComponent<MeshRenderer>()->SetColor(MeshRenderer::kBaseColor, curtain->color.WithAlpha(1));
    }

    DESCRIBE(GateFrame, (Component), curtain)
};

void FrameModel(MeshBuilder& mesh) {
    mesh.At({0, 0.01f, 0}).Box({0.5f, 0.02f, kRoadWidth});
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * (kRoadWidth / 2 + 0.1f);
        // White again on each pass, because the first pass ends with the fixed trim colour, which
        // would otherwise carry over to the second post.
        mesh.Paint(Color::White()).At({0, kHeight / 2, z}).Cylinder(0.11f, kHeight, 12);
        mesh.At({0, kHeight + 0.2f, z}).Sphere(0.22f);
        for (const float x : {-3.0f, -2.1f, -1.2f})
            mesh.At({x, 0.01f, side * 0.62f}, {0, side * 62, 0}).Box({1.55f, 0.01f, 0.26f});
        mesh.PaintFixed(Palette::kTrim).At({0, kHeight, z}).Cylinder(0.17f, 0.09f, 12);
        mesh.At({0, 0.05f, z}).RoundedBox({0.42f, 0.5f, 0.42f}, 0.06f);
    }
}

}  // namespace

void AddGate(SceneObject& part, float x) {
    // The trigger lies past the curtain by the stack's lead. For a gate at 10 it is centred on
    // 10.92, so the runner sets it off once the middle of the stack is through.
    Collider::AddTrigger(part, {0.6f, kHeight, kRoadWidth}, {x + kStackAhead, kHeight / 2, 0})
        .SetLayers(Layers::kSignal, Layers::kRunner);

    Canvas& canvas = Canvas::CreateInWorld("Curtain", &part.GetTransform(), Vec2(kRoadWidth, kHeight) * 100.0f);
    canvas.GetTransform().SetLocalPosition({x, kHeight / 2, 0});
    canvas.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& curtain = AddElement<Image>(canvas.GetTransform(), "Panel");
    curtain.color.a = 0.8f;
    curtain.shape.topTint = Color::White().WithAlpha(0.2f);

    auto& gate = part.AddComponent<SwitchColorPart>();
    gate.colorPanel = curtain;
    gate.particleSystem = AddSparkles(part, {x - 0.2f, 0.3f, 0}, {0.3f, 0.6f, kRoadWidth});
    AddShape(part, "Frame", FrameModel, {x, 0, 0}, kGlossy).Owner().AddComponent<GateFrame>().curtain = curtain;
}

}  // namespace Content
