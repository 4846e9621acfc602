#include "content/world/road/Pickups.h"

#include "content/world/Measures.h"
#include "content/world/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/road/Block.h"
#include "game/road/Coin.h"

namespace Content {

namespace {

/// A unit cube, as the stack measures a block by its scale. Its sides darken downwards, which draws the lines between
/// the blocks of a tower at any distance.
void Slab(MeshBuilder& mesh, float bevel, Color foot) {
    mesh.At({}, {}, 1.0f / kBlockSize).RoundedBox(kBlockSize, bevel).Shade([foot](const Mesh::Vertex& vertex) {
        return Lerp(foot, Color(1.08f, 1.08f, 1.08f), Clamp01(vertex.position.y * 1.5f + 0.6f));
    });
}

void BlockModel(MeshBuilder& mesh) {
    Slab(mesh, 0.016f, {0.9f, 0.84f, 0.9f});
}

void DistantBlockModel(MeshBuilder& mesh) {
    Slab(mesh, 0, {0.86f, 0.8f, 0.86f});
}

void CoinModel(MeshBuilder& mesh) {
    mesh.Paint(Palette::kDeepGold).Cylinder(0.24f, 0.06f, 14);
    for (const float turn : {0.0f, 180.0f}) {
        const Vec3 out = kUp * (turn == 0 ? 1.0f : -1.0f);
        mesh.Paint(Palette::kGold).At(out * 0.032f, {turn, 0, 0}).Disc(0.215f, 0, 14);
        mesh.Paint(Palette::kDeepGold).At(out * 0.035f, {turn, 0, 0}).Disc(0.15f, 0, 12);
        mesh.Paint(Color::Hex(0xFFF3B0)).At(out * 0.038f, {turn, 0, 0}).Disc(0.1f, 0, 4);
    }
}

}  // namespace

void AddBlock(SceneObject& row, Vec3 position) {
    MeshRenderer& renderer = AddShape(row, "Block", BlockModel, position + kUp * (kBlockSize.y / 2));
    renderer.distantMesh = MeshOf(DistantBlockModel);
    SceneObject& block = renderer.Owner();
    block.GetTransform().SetLocalScale(kBlockSize);
    // A little thinner than it looks, so that the blocks of a stack begin their flight apart.
    Collider::AddSolid(block, {1, 0.85f, 1})
        .SetLayers(Layers::kBlock, Layers::kBlock | Layers::kGround | Layers::kCoin | Layers::kBoard);
    block.AddComponent<PhysicsBody>();
    block.AddComponent<Block>().soundOnCollect = "collect_block";
}

void AddCoin(SceneObject& part, Vec3 position) {
    SceneObject& object = AddNode(part, "Coin", position);
    object.SetTag(Tags::kCoin);
    Collider::AddTrigger(object, {0.4f, 0.7f, 0.6f}, {0, 0.45f, 0})
        .SetLayers(Layers::kCoin, Layers::kBoard | Layers::kBlock);
    AddShadow(object, Vec2(0.5f));
    auto& coin = object.AddComponent<Coin>();
    coin.visibleObject = AddShape(object, "Face", CoinModel, {0, 0.4f, 0}, {.lit = false}).GetTransform();
    // On its edge, with the axis that it spins about upright.
    coin.visibleObject->SetLocalEulerAngles({90, 0, 0});
    coin.rotationSpeed = 200;
}

}  // namespace Content
