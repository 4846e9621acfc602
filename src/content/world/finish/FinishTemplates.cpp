/*
 * Builds the three parts of the finish and registers them as templates. The run-up carries the
 * finish line and the path that takes the runner to its end, a segment is one coloured step of the
 * multiplier with a trigger for blocks, and the end wall stops the blocks that get that far. The
 * model functions give only the looks; the builders add the colliders, signs and confetti and
 * connect them to the game's components. Start and end markers give the length of a part, and the
 * end wall has just a start.
 */
#include "content/world/finish/FinishTemplates.h"

#include <cmath>

#include "content/style/Elements.h"
#include "content/world/Palette.h"
#include "content/world/Particles.h"
#include "content/world/road/Pavement.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/physics/Collider.h"
#include "game/finish/FinishDonePart.h"
#include "game/finish/FinishPart.h"

namespace Content {

namespace {

constexpr int kRunUpTiles = 8;
/// Far enough in that the runner is on the run-up's own path when its board gets there.
constexpr float kFinishLineX = kTileLength;
constexpr float kSegmentLength = 3.6f;
constexpr float kFieldWidth = 4.6f;
/// No block flies higher or wider than this.
constexpr float kOutOfReach = 600;

/// Gives the segment on its object its colours, by its multiplier. It must come before the `FinishPart`.
class RainbowStripe final : public Component {
public:
    void OnStart() override {
        constexpr float kStripesPerMultiplier = 5;
        FinishPart& segment = *GetComponent<FinishPart>();
        // Scores go up by a fifth per stripe: 1 gives stripe 0, 1.2 gives 1, and 2.6 gives 8,
        // which wraps round to the first of the eight colours. Rounding matters, as 0.2 times 5
        // may come out just under 1 in floats. The score must be at least 1, because the index is
        // unsigned.
        const auto stripe = static_cast<std::size_t>(std::lround((segment.Score() - 1) * kStripesPerMultiplier));
        segment.activeColor = Palette::kRainbow[stripe % Palette::kRainbow.size()];
        segment.disableColor = Lerp(segment.activeColor, Palette::kTrim, 0.4f);
        segment.opacityPanel->GetComponent<MeshRenderer>()->SetColor(MeshRenderer::kBaseColor, segment.activeColor);
    }

    DESCRIBE(RainbowStripe, (Component))
};

/// A board of squares that faces up until it is turned.
void Chequer(MeshBuilder& mesh, int rows, int columns, float side, Vec3 centre, Vec3 turn = {}) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Centres the board on its middle: three rows lie at -1, 0 and 1 times `side`, and
            // four columns at -1.5, -0.5, 0.5 and 1.5.
            const Vec3 offset = Vec3(2 * row + 1 - rows, 0, 2 * column + 1 - columns) * (side / 2);
            mesh.Paint((row + column) % 2 ? Palette::kDark : Palette::kTrim);
            // The turn applies to the offset as well as to the square, so a turned board stays one
            // flat sheet.
            mesh.At(centre + FromEuler(turn) * offset, turn).Quad(Vec2(side));
        }
    }
}

void FinishLineModel(MeshBuilder& mesh) {
    Chequer(mesh, 3, 10, kRoadWidth / 10, {0, 0.01f, 0});
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * (kRoadWidth / 2 + 0.1f);
        // A flag, stood upright by the turn about z. It is 0.8 wide, so a centre 0.44 out from the
        // pole puts its inner edge 0.04 from the axis, just inside the pole's radius of 0.045.
        Chequer(mesh, 3, 4, 0.2f, {0, 1.75f, z + side * 0.44f}, {0, 0, 90});
        mesh.Paint(Palette::kSteel).At({0, 1.05f, z}).Cylinder(0.045f, 2.1f, 8);
        mesh.Paint(Palette::kGold).At({0, 2.15f, z}).Sphere(0.1f, 12);
    }
}

void ArrowModel(MeshBuilder& mesh) {
    // Half an arrow, drawn twice with z mirrored. The tip is at x 0.7 and the tails trail back to
    // -0.9, so it points along the road.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.At({0, 0.008f, 0}, {}, {1, 1, side})
            .Polygon({{0, 0, 0}, {-0.9f, 0, 1.2f}, {-0.2f, 0, 1.2f}, {0.7f, 0, 0}});
    }
}

void SegmentModel(MeshBuilder& mesh) {
    // The top comes out at y 0, level with the road: the centre is at -0.25 and half the height is
    // 0.25.
    mesh.At({kSegmentLength / 2, -0.25f, 0}).RoundedBox({kSegmentLength, 0.5f, kFieldWidth}, 0.05f);
    mesh.PaintFixed(Palette::kTrim);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.At({kSegmentLength / 2, -0.1f, side * (kFieldWidth / 2 + 0.1f)});
        mesh.RoundedBox({kSegmentLength, 0.8f, 0.24f}, 0.06f);
    }
}

void PlateModel(MeshBuilder& mesh) {
    mesh.At({0.03f, 0, 0}).RoundedBox({0.04f, 0.8f, 2.5f}, 0.02f);
    // The trim is larger than the plate and sits behind it, so it shows as a border.
    mesh.PaintFixed(Palette::kTrim).At({0.09f, 0, 0}).RoundedBox({0.1f, 0.96f, 2.66f}, 0.05f);
}

/// A target to aim for, between two towers.
void WallModel(MeshBuilder& mesh) {
    constexpr float kHeight = 6;
    mesh.Paint(Palette::kKerb).At({0.5f, kHeight / 2 - 0.25f, 0}).Box({1, kHeight + 0.5f, kFieldWidth});
    // Two rows of 0.46 squares centred 0.46 below the top, so that the upper edge meets the top of
    // the wall at 6.
    Chequer(mesh, 2, 10, kFieldWidth / 10, {-0.02f, kHeight - kFieldWidth / 10, 0}, {0, 0, 90});
    for (int ring = 0; ring < 5; ++ring) {
        const auto inward = static_cast<float>(ring);
        mesh.Paint(ring == 4 ? Palette::kGold : ring % 2 ? Palette::kRainbow[0] : Palette::kTrim);
        // Each ring is 0.4 smaller in radius than the last and 0.02 nearer to the runner, so none
        // hides the next or flickers against it. The radii go from 2 down to 0.4.
        mesh.At({-0.02f * (inward + 1), 2.6f, 0}, {0, 0, 90}).Disc(2 - 0.4f * inward, 0, 32);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * (kFieldWidth / 2 + 0.3f);
        mesh.Paint(Palette::kTrim).At({0.4f, kHeight / 2, z}).Cylinder(0.55f, kHeight + 1);
        mesh.Paint(Palette::kGold).At({0.4f, kHeight + 1.2f, z}).Cone(0.75f, 1.4f);
    }
}

Canvas& AddSign(SceneObject& segment, Vec2 metres, Vec3 position, Vec3 turn) {
    // A canvas has 100 units to the metre, so a sign of 2.5 by 0.85 metres is laid out as 250 by
    // 85, and font sizes are in those units.
    Canvas& canvas = Canvas::CreateInWorld("Sign", &segment.GetTransform(), metres * 100.0f);
    canvas.GetTransform().SetLocalPosition(position);
    canvas.GetTransform().SetLocalEulerAngles(turn);
    return canvas;
}

SceneObject& BuildRunUp() {
    constexpr float kLength = kRunUpTiles * kTileLength;
    SceneObject& part = SceneObject::Create("RunUp");
    AddStartMarker(part);
    AddPavement(part, kRunUpTiles);
    // The stack comes to stand just over the first segment, so that even the weakest kick counts.
    AddPath(part, kLength - kStackAhead);
    AddEndMarker(part, kLength);

    SceneObject& line = AddShape(part, "FinishLine", FinishLineModel, {kFinishLineX, 0, 0}).Owner();
    line.SetTag(Tags::kFinish);
    Collider::AddTrigger(line, {1, 2, kRoadWidth}, {0, 1, 0}).SetLayers(Layers::kSignal, Layers::kRunner);
    // The arrows start one tile past the finish line. Heat runs from 0 at tile 2 to 1 at tile 7,
    // the last, so the colour goes from gold to red.
    for (int tile = 2; tile < kRunUpTiles; ++tile) {
        const float heat = static_cast<float>(tile - 2) / (kRunUpTiles - 3);
        AddShape(part, "Arrow", ArrowModel, {static_cast<float>(tile) * kTileLength, 0, 0},
                 {.color = Lerp(Palette::kGold, Palette::kRainbow[0], heat)});
    }
    return part;
}

SceneObject& BuildSegment() {
    constexpr float kMiddle = kSegmentLength / 2;
    SceneObject& part = SceneObject::Create("Segment");
    AddStartMarker(part);
    AddEndMarker(part, kSegmentLength);
    AddFloor(part, kSegmentLength, kFieldWidth + 0.4f);
    for (const float side : {-1.0f, 1.0f}) {
        // The solid rail reaches up to 0.3, the same height as the rail in the model.
        Collider::AddSolid(AddNode(part, "Rail", {kMiddle, 0, side * (kFieldWidth / 2 + 0.1f)}),
                           {kSegmentLength, 0.6f, 0.24f})
            .SetLayers(Layers::kGround, Layers::kBlock);
    }
    // The trigger is exactly as long as the segment, so those of segments laid end to end don't
    // overlap along the road.
    Collider::AddTrigger(part, {kSegmentLength, kOutOfReach, kOutOfReach}, {kMiddle, 0, 0})
        .SetLayers(Layers::kGround, Layers::kBlock);

    part.AddComponent<RainbowStripe>();
    auto& segment = part.AddComponent<FinishPart>();
    segment.renderer = AddShape(part, "Stripe", SegmentModel);

    constexpr Vec3 kPlateCentre{kMiddle, 0.5f, 0};
    // Set 0.02 in front of the plate's origin, while the plate's own face starts 0.01 behind it,
    // so the text isn't buried in the plate.
    Canvas& standing = AddSign(part, {2.5f, 0.85f}, kPlateCentre - Vec3(0.02f, 0, 0), {0, 90, 0});
    segment.opacityPanel = AddShape(part, "Plate", PlateModel, kPlateCentre).Owner();
    segment.standObjectText = Style::AddLabel(standing, "", Style::kHero.Sized(64)).Owner();
    // Drawn out along the road, like a road marking, to be read at a low angle.
    Canvas& lying = AddSign(part, {3.8f, 1.5f}, {kMiddle, 0.015f, 0}, {90, 90, 0});
    Text& marking = Style::AddLabel(lying, "", Style::kHero.Sized(100));
    // Multiplied into the scale the canvas already has, because setting it outright would lose the
    // change from canvas units to metres. The text area becomes 2.85 metres long, still within the
    // segment's 3.6.
    lying.GetTransform().SetLocalScale(lying.GetTransform().LocalScale() * Vec3(1, 1.9f, 1));
    segment.floorObjectText = marking.Owner();

    for (const float side : {-1.0f, 1.0f}) {
        segment.particles.emplace_back(AddConfetti(part, {kMiddle, 0.3f, side * kFieldWidth / 2}, 18, 9));
    }
    segment.finishDoneParticle = AddConfetti(part, {kMiddle, 0, 0}, 110, 17);
    // Spreads the start of the big burst over the whole surface of the segment instead of one
    // point.
    segment.finishDoneParticle->startBox = {kSegmentLength, 0, kFieldWidth};
    return part;
}

SceneObject& BuildEndWall() {
    SceneObject& part = SceneObject::Create("EndWall");
    AddStartMarker(part);
    AddShape(part, "Wall", WallModel);
    // Far taller than it looks: a block that went over it would be lost for the bonus.
    Collider::AddSolid(part, {4, kOutOfReach, kFieldWidth + 2}, {2, 0, 0}).SetLayers(Layers::kGround, Layers::kBlock);
    // The burst starts half a metre in front of the wall, so that the wall doesn't hide it.
    part.AddComponent<FinishDonePart>().finishDoneParticles = AddConfetti(part, {-0.5f, 3, 0}, 200, 20);
    return part;
}

}  // namespace

void AddFinishTemplates() {
    Resources::AddTemplate(kRunUpTemplate, BuildRunUp);
    Resources::AddTemplate(kSegmentTemplate, BuildSegment);
    Resources::AddTemplate(kEndWallTemplate, BuildEndWall);
}

}  // namespace Content
