/*
 * Assembles floating islands, a cloud and a striped balloon from lathed outlines, cones, spheres
 * and boxes. Both islands start from the same seven-sided base and then get their trees, one of
 * them a summit too. A placement or paint stays in force for the shapes after it until another
 * call replaces it, so the order of calls matters.
 */
#include "content/world/scenery/SceneryModels.h"

#include <vector>

#include "content/world/Palette.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Color kGrass = Color::Hex(0x9BE58C);
constexpr Color kRock = Color::Hex(0xB9A6DE);
constexpr Color kSoil = Color::Hex(0xF2CFA8);
constexpr Color kBark = Color::Hex(0xB07E68);

void Island(MeshBuilder& mesh) {
    mesh.Faceted().PaintFixed(kRock).Lathe({{0, -4.2f}, {1.3f, -2.7f}, {2.6f, -1.1f}}, 7);
    mesh.At({1.3f, -2.1f, 0.7f}, {180, 0, 0}).Cone(1, 2, 5).At({-1.1f, -2, -1}, {180, 0, 0}).Cone(1, 1.8f, 5);
    // The empty placement returns to the island's axis after the hanging cones. Each outline then
    // starts on the rim of the last, (2.6, -1.1) and (2.95, -0.4), which leaves no gap.
    mesh.At({}).PaintFixed(kSoil).Lathe({{2.6f, -1.1f}, {2.95f, -0.4f}}, 7);
    mesh.PaintFixed(kGrass).Lathe({{2.95f, -0.4f}, {3.15f, -0.35f}, {3, 0}, {0, 0.05f}}, 7);
}

void RoundTree(MeshBuilder& mesh, Vec3 foot, float size) {
    mesh.PaintFixed(kBark).At(foot + kUp * (0.4f * size)).Cylinder(0.13f * size, 0.8f * size, 5);
    // The turn is derived from the size, so trees differ without a further parameter: 1.35 gives
    // 270 degrees, 0.9 gives 180.
    mesh.Paint(Color::White()).At(foot + kUp * (1.4f * size), {20, size * 200, 0}).Sphere(0.8f * size, 8);
}

void Fir(MeshBuilder& mesh, Vec3 foot, float size) {
    mesh.PaintFixed(Color::Hex(0x3DBE8B)).At(foot + kUp * (0.75f * size)).Cone(0.6f * size, 1.3f * size, 6);
    mesh.At(foot + kUp * (1.4f * size)).Cone(0.42f * size, size, 6);
}

}  // namespace

void GroveIslandModel(MeshBuilder& mesh) {
    Island(mesh);
    RoundTree(mesh, {0.4f, 0, 0.6f}, 1.35f);
    RoundTree(mesh, {-1.3f, 0, -0.7f}, 0.9f);
    Fir(mesh, {1.3f, 0, -1.4f}, 1);
}

void PeakIslandModel(MeshBuilder& mesh) {
    Island(mesh);
    mesh.PaintFixed(kRock).At({0.4f, 0, 0.3f}).Lathe({{1.9f, 0}, {0.7f, 2.3f}}, 5);
    mesh.PaintFixed(Palette::kTrim).Lathe({{0.7f, 2.3f}, {0, 3.5f}}, 5);
    Fir(mesh, {-1.8f, 0, -0.6f}, 0.9f);
    Fir(mesh, {-0.6f, 0, -1.9f}, 0.7f);
    RoundTree(mesh, {-1.3f, 0, 1.6f}, 0.65f);
}

void CloudModel(MeshBuilder& mesh) {
    // Each puff is a centre and, in `w`, a radius.
    const Vec4 puffs[] = {{0, 0.3f, 0, 1.5f}, {0.3f, 0, 1.7f, 1.1f}, {-0.2f, 0, -1.6f, 1.15f}, {0, -0.2f, -2.8f, 0.7f}};
    for (const Vec4& puff : puffs) mesh.At(Vec3(puff), {}, {1.1f, 0.78f, 1}).Sphere(puff.w, 12);
    mesh.Shade([](const Mesh::Vertex& vertex) {
        // Colour follows height: white from y 0.75 up, the full tint from about y -0.92 down.
        return Lerp(Color::Hex(0xD5E2FA), Color::White(), Clamp01(0.55f + vertex.position.y * 0.6f));
    });
}

void BalloonModel(MeshBuilder& mesh) {
    const std::vector<Vec2> outline{{0.25f, 0}, {0.8f, 0.7f},   {1.15f, 1.3f}, {1.2f, 1.8f},
                                    {1, 2.35f}, {0.55f, 2.75f}, {0, 2.85f}};
    for (std::size_t band = 0; band + 1 < outline.size(); ++band) {
        // Seven points make six bands, which alternate from the bottom: three follow the
        // renderer's colour, three keep the trim.
        band % 2 ? mesh.PaintFixed(Palette::kTrim) : mesh.Paint(Color::White());
        mesh.Lathe({outline[band], outline[band + 1]}, 12);
    }
    mesh.PaintFixed(kBark).At({0, -0.5f, 0}).Box({0.4f, 0.3f, 0.4f});
    for (const float side : {-0.17f, 0.17f}) mesh.At({0, -0.17f, side}).Box({0.04f, 0.4f, 0.04f});
}

}  // namespace Content
