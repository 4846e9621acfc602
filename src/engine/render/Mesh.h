#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

/// Triangles that never change; see `MeshBuilder`. All that show one mesh are drawn in one call, whatever their
/// colours, so share meshes and merge what never moves.
class Mesh final : public Asset {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
        /// How far the renderer's colour multiplies this one: 1 fully, 0 not at all.
        float tint = 1;
    };

    /// A triangle shows from the side where its corners run clockwise. Throws `ArgumentError` unless the indices make
    /// whole triangles of existing vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }

    /// The box around all vertices.
    Vec3 Center() const { return center_; }
    Vec3 HalfSize() const { return halfSize_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Vec3 center_;
    Vec3 halfSize_;
};

}  // namespace Engine
