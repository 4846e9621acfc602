/*
 * Lays the basic pieces that road parts are made of: visible tiles, the solid floor beneath them,
 * the runner's path and the markers at both ends. Looks and physics are separate, so a part can
 * take a floor without tiles. Lengths are measured along x from the part's origin.
 */
#include "content/world/road/Pavement.h"

#include "content/world/Palette.h"
#include "engine/animation/BezierPath.h"
#include "engine/physics/Collider.h"
#include "game/road/RoadPoint.h"

namespace Content {

namespace {

/// Its two halves differ a little, so that speed shows on an empty road.
void TileModel(MeshBuilder& mesh) {
    constexpr float kHalf = kTileLength / 2;
    for (const bool isFirst : {true, false}) {
        // A tile starts at its origin and runs forward; its halves are centred at a quarter and
        // three quarters of its length.
        const float x = (isFirst ? 0.5f : 1.5f) * kHalf;
        mesh.Paint(isFirst ? Palette::kRoad : Palette::kRoadBand).At({x, 0, 0}).Quad({kHalf, kRoadWidth});
        for (const float side : {-1.0f, 1.0f}) {
            const float z = side * (kRoadWidth / 2 + 0.1f);
            mesh.Paint(Lerp(Palette::kKerb, Palette::kTrim, isFirst ? 0 : 0.3f));
            mesh.At({x, -0.14f, z}).RoundedBox({kHalf, 0.48f, 0.2f}, 0.04f);
            // A dash half as long as its half tile, lifted slightly so that it doesn't flicker. At
            // z 0.5 and -0.5 the dashes mark off the middle lane.
            mesh.Paint(Palette::kRoadLine).At({x, 0.004f, side * kLaneWidth / 2}).Quad({kHalf / 2, 0.04f});
        }
    }
}

}  // namespace

void AddPavement(SceneObject& part, int tiles, float fromX) {
    for (int tile = 0; tile < tiles; ++tile) {
        AddShape(part, "Tile", TileModel, {fromX + static_cast<float>(tile) * kTileLength, 0, 0});
    }
    // One floor under all the tiles, so blocks meet no seams. The extra 0.4 takes it to the outer
    // edges of the kerbs.
    AddFloor(part, static_cast<float>(tiles) * kTileLength, kRoadWidth + 0.4f, fromX);
}

void AddFloor(SceneObject& part, float length, float width, float fromX) {
    // The box is 1 deep with its centre at -0.5, which puts its top at y 0, the road's surface.
    Collider::AddSolid(AddNode(part, "Floor", {fromX + length / 2, -0.5f, 0}), {length, 1, width})
        .SetLayers(Layers::kGround, Layers::kBlock);
}

BezierPath& AddPath(SceneObject& part, float length) {
    auto& path = AddNode(part, "Path").AddComponent<BezierPath>();
    path.SetLine({}, {length, 0, 0});
    return path;
}

void AddStartMarker(SceneObject& part) {
    AddNode(part, "Start").AddComponent<RoadPoint>().pointType = RoadPoint::Type::Start;
}

void AddEndMarker(SceneObject& part, float length) {
    AddNode(part, "End", {length, 0, 0}).AddComponent<RoadPoint>().pointType = RoadPoint::Type::Finish;
}

}  // namespace Content
