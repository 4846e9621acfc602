/*
 * Checks built meshes by their geometry instead of comparing vertex lists. The volume summed over
 * the triangles must come near the solid's known volume, and the triangles must face the way their
 * normals point. Vertex counts are checked apart from that.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace Engine {
namespace {

// A hole or a face turned inwards changes the volume, the more so away from the origin.
TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Shift, turn and scale are set before a shape is added, so each case also tests that they
    // reach positions and normals.
    const auto away = [](Vec3 scale = Vec3(1)) { return MeshBuilder().At({5, 6, 7}, {10, 20, 30}, scale); };
    const std::tuple<const char*, MeshBuilder, float> cases[] = {
        {"box", away().Box({1, 2, 3}), 6},
        {"mirrored box", away({-2, 1, 1}).Box({1, 2, 3}), 12},
        {"rounded box", away().RoundedBox(Vec3(3), 1, 12), 1 + 6 + 3 * pi + 4 * pi / 3},
        {"sphere", away().Sphere(1, 64), 4 * pi / 3},
        {"capsule", away().Capsule(1, 4, 64), 2 * pi + 4 * pi / 3},
        {"cylinder", away().Cylinder(1, 2, 64), 2 * pi},
        {"pyramid", away().Faceted().Cone(1, 3, 4), 2},
        {"merged", away().Add(*away().Box(Vec3(2)).Build()), 8},
    };
    for (const auto& [name, builder, expected] : cases) {
        const auto mesh = builder.Build();
        float volume = 0;
        for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
            const auto corner = [&](int n) { return mesh->Vertices()[mesh->Indices()[i + n]]; };
            const Vec3 face =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // Each triangle spans a tetrahedron with the origin, whose signed volume is this
            // product over six. In a closed solid the parts outside it cancel.
            volume += glm::dot(corner(0).position, face) / 6;
            // A triangle without area gives a zero vector and fails here too.
            ASSERT_GT(glm::dot(face, corner(0).normal), 0) << name;
        }
        // Round shapes built from flat sides fall a little short of the true volume, hence the one
        // per cent.
        EXPECT_NEAR(volume, expected, expected * 0.01f) << name;
    }
}

TEST(MeshBuilderTest, ABevelAddsNoVerticesToABox) {
    EXPECT_EQ(MeshBuilder().Box(Vec3(1)).Build()->Vertices().size(), 24u);
    // Three vertices at each of eight corners make 24. The bevel's triangles join those that are
    // already there.
    EXPECT_EQ(MeshBuilder().RoundedBox(Vec3(1), 0.1f).Build()->Vertices().size(), 24u);
}

}  // namespace
}  // namespace Engine
