/*
 * Checks the triangles it is given and measures the box around the vertices once, as neither
 * changes later.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "base/errors/Error.h"

namespace Engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    const auto isMissing = [this](std::uint32_t index) { return index >= vertices_.size(); };
    if (indices_.size() % 3 != 0 || std::ranges::any_of(indices_, isMissing)) {
        throw ArgumentError("A mesh's indices must make whole triangles of its vertices");
    }
    // There are no indices either, as any would have been refused above.
    if (vertices_.empty()) return;

    Vec3 min = vertices_.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices_) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Vertices from -1 to 3 along an axis give a centre of 1 and a half size of 2.
    center_ = (min + max) * 0.5f;
    halfSize_ = (max - min) * 0.5f;
}

}  // namespace Engine
