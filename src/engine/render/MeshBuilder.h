#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

/// Puts a mesh together from shapes. Each shape is centred on the last `At`, stands along its y axis, and has the last
/// paint:
///
///     MeshBuilder().Paint(bark).Cylinder(0.1f, 1).At({0, 1, 0}).Paint(leaves).Cone(0.6f, 1.4f).Build();
///
/// On the software renderer triangles cost as much as pixels: give small and numerous things few sides.
class MeshBuilder {
public:
    /// Places the shapes that follow. A negative scale mirrors them.
    MeshBuilder& At(Vec3 position, Vec3 eulerAngles = {}, Vec3 scale = Vec3(1));
    /// A colour that the renderer's own multiplies. White to begin with.
    MeshBuilder& Paint(Color color);
    /// A colour that stays whatever the renderer's is.
    MeshBuilder& PaintFixed(Color color);
    /// Smooth shapes that follow get flat faces instead.
    MeshBuilder& Faceted(bool faceted = true);

    MeshBuilder& Box(Vec3 size);
    /// With one step the edges are bevelled (44 triangles); more steps round them.
    MeshBuilder& RoundedBox(Vec3 size, float radius, int steps = 1);
    MeshBuilder& Sphere(float radius, int sides = 16);
    /// The height includes both caps.
    MeshBuilder& Capsule(float radius, float height, int sides = 12);
    MeshBuilder& Cylinder(float radius, float height, int sides = 16);
    MeshBuilder& Cone(float radius, float height, int sides = 16);
    /// Turns an outline of (radius, y) points, listed from the bottom up, around the y axis. A point given twice is a
    /// sharp edge.
    MeshBuilder& Lathe(const std::vector<Vec2>& outline, int sides = 16);

    /// Flat and facing up; the size is along x and z.
    MeshBuilder& Quad(Vec2 size);
    /// Flat and facing up. The outer `softness` of its radius fades to nothing: a shadow or a glow.
    MeshBuilder& Disc(float radius, float softness = 0, int sides = 20);
    /// Flat and convex. It shows from the side where the corners run clockwise.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners);
    /// A copy of another mesh, its colours multiplied by the paint.
    MeshBuilder& Add(const Mesh& mesh);

    /// Recolours all that has been added so far, for gradients and baked shade.
    MeshBuilder& Shade(const std::function<Color(const Mesh::Vertex&)>& colorOf);

    std::shared_ptr<Mesh> Build() const;

private:
    struct Shape;

    MeshBuilder& Append(const Shape& shape);

    std::vector<Mesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Mat4 placement_;
    Color paint_;
    float tint_ = 1;
    bool faceted_ = false;
};

}  // namespace Engine
