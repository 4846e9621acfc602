/*
 * Builds meshes out of simple shapes. Each shape method lays out vertices and triangles around the
 * origin in a `Shape`, mostly as rings that `JoinRings` connects, and hands it to `Append`. That
 * applies the placement, paint and faceting set at that moment, so these must be set before the
 * shape they are meant for, and they hold for later shapes until changed. `Build` copies what has
 * gathered, so the builder can go on afterwards.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    // Repeated outline points and triangles without area lead here with a zero vector, which a
    // plain division would turn into NaN.
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vector();
}

Vec3 AroundY(int side, int sides) {
    // `side` may equal `sides`: a full turn gives exactly the same point as side 0, which
    // `RoundedBox` relies on for its last column.
    const double angle = 2 * std::numbers::pi * side / sides;
    // Exact at the quarters, so that vertices which meet there can be told to be the same.
    const auto snapped = [](double value) { return std::abs(value) < 1e-9 ? 0.0 : value; };
    return Vec3(snapped(std::cos(angle)), 0, snapped(std::sin(angle)));
}

}  // namespace

/// One shape in its own space, before it is placed and painted.
struct MeshBuilder::Shape {
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Wound to face the way its corners' normals do; left out when it has no area.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 origin = vertices[a].position;
        const Vec3 face = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
        // The length is twice the area, before any scale from `At`. Rings that shrink to a point
        // or lie on each other yield such triangles, so shapes can join them without special
        // cases.
        if (glm::length(face) < 1e-10f) return;
        if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    /// Takes the vertices as rings of `columns` each, and joins every ring to the next.
    void JoinRings(std::uint32_t columns) {
        // The last ring has no next one and is only joined to. With 4 columns and 12 vertices, row
        // 0 and column 3 give a = 3 and b = 0, so the triangles (3, 0, 4) and (3, 4, 7) close the
        // ring.
        for (std::uint32_t row = 0; row + columns < vertices.size(); row += columns) {
            for (std::uint32_t column = 0; column < columns; ++column) {
                const std::uint32_t a = row + column;
                const std::uint32_t b = row + (column + 1) % columns;
                Triangle(a, b, b + columns);
                Triangle(a, b + columns, a + columns);
            }
        }
    }

    // Gives every triangle three vertices of its own, since a shared one could hold only one
    // normal. The normal follows from the winding, so that must be right already.
    Shape WithFlatFaces() const {
        Shape flat;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Mesh::Vertex corners[] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            const Vec3 origin = corners[0].position;
            const Vec3 normal = UnitOrZero(glm::cross(corners[1].position - origin, corners[2].position - origin));
            for (Mesh::Vertex corner : corners) {
                corner.normal = normal;
                flat.indices.push_back(flat.vertices.size());
                flat.vertices.push_back(corner);
            }
        }
        return flat;
    }
};

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    // Points are scaled first, then turned, then moved. This replaces the last placement and does
    // not add to it.
    placement_ = glm::scale(glm::translate(Mat4(), position) * glm::mat4_cast(FromEuler(eulerAngles)), scale);
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    paint_ = color;
    tint_ = 1;
    return *this;
}

MeshBuilder& MeshBuilder::PaintFixed(Color color) {
    paint_ = color;
    // `Append` multiplies each vertex's own tint by this, so 0 shuts out the renderer's colour
    // altogether.
    tint_ = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
    faceted_ = faceted;
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size) {
    return RoundedBox(size, 0);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius, int steps) {
    // No more than half the shortest side, or the core would have a negative size. Size 2 with
    // radius 0.5 leaves a core that reaches 0.5 from the centre.
    radius = std::max(0.0f, std::min({radius, size.x / 2, size.y / 2, size.z / 2}));
    steps = std::max(steps, 1);
    const Vec3 core = size * 0.5f - radius;

    // A sphere cut in eight, with its pieces pulled apart to the corners of the core. The two caps close it.
    Shape shape;
    // Each quarter has both its end columns, so where two quarters meet there are two columns with
    // one normal but different corners. The flat sides span the gap between them.
    const int columns = 4 * (steps + 1);
    for (const float half : {-1.0f, 1.0f}) {
        for (int ring = 0; ring <= steps; ++ring) {
            // Rings run from the bottom pole up to the equator, then from the equator to the top
            // pole. The equator comes twice, once for each half of the core, and the upright sides
            // lie between.
            const int fromEquator = half < 0 ? steps - ring : ring;
            const float height = half * std::sin(kPi / 2 * fromEquator / steps);
            // Set to 0 at the pole because the cosine of a rounded quarter turn is not quite 0,
            // and the points there must coincide.
            const float width = fromEquator == steps ? 0 : std::cos(kPi / 2 * fromEquator / steps);
            for (int column = 0; column < columns; ++column) {
                const int quarter = column / (steps + 1);
                // Taking off `quarter` makes neighbouring quarters share a direction: with 2
                // steps, columns 2 and 3 both give side 2 of 8.
                const Vec3 normal = AroundY(column - quarter, 4 * steps) * width + kUp * height;
                const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, half, quarter < 2 ? 1 : -1);
                shape.vertices.push_back({core * corner + normal * radius, normal});
            }
        }
    }
    shape.JoinRings(columns);
    const std::uint32_t quarter = steps + 1;
    // The first and last rings have shrunk to the core's four corners, `quarter` vertices apart,
    // so two triangles fill each.
    for (const std::uint32_t cap : {std::size_t{0}, shape.vertices.size() - columns}) {
        shape.Triangle(cap, cap + quarter, cap + 2 * quarter);
        shape.Triangle(cap, cap + 2 * quarter, cap + 3 * quarter);
    }
    return Append(shape);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int sides) {
    return Capsule(radius, 2 * radius, sides);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int sides) {
    sides = std::max(sides, 3);
    const int rings = std::max(sides / 4, 1);
    // A height below the diameter leaves no shaft, and the result is a whole sphere, taller than
    // asked for.
    const float halfShaft = std::max(height / 2 - radius, 0.0f);

    Shape shape;
    for (const float half : {-1.0f, 1.0f}) {
        // With a shaft, both halves have an equator ring and the wall lies between them. Without
        // one the two would coincide, so the upper half skips its own.
        for (int ring = half > 0 && halfShaft == 0 ? 1 : 0; ring <= rings; ++ring) {
            const int fromEquator = half < 0 ? rings - ring : ring;
            const float angle = kPi / 2 * fromEquator / rings;
            const float width = fromEquator == rings ? 0 : std::cos(angle);
            for (int side = 0; side < sides; ++side) {
                const Vec3 normal = AroundY(side, sides) * width + kUp * (half * std::sin(angle));
                shape.vertices.push_back({normal * radius + kUp * (half * halfShaft), normal});
            }
        }
    }
    shape.JoinRings(sides);
    return Append(shape);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides) {
    const float y = height / 2;
    // From the bottom up, as (distance from the axis, height). Each rim point comes twice, so that
    // the cap and the wall get normals of their own and the edge stays sharp.
    return Lathe({{0, -y}, {radius, -y}, {radius, -y}, {radius, y}, {radius, y}, {0, y}}, sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int sides) {
    const float y = height / 2;
    return Lathe({{0, -y}, {radius, -y}, {radius, -y}, {0, y}}, sides);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& outline, int sides) {
    sides = std::max(sides, 3);
    Shape shape;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 point = outline[i];
        const Vec2 before = outline[i == 0 ? i : i - 1];
        const Vec2 after = outline[std::min(i + 1, outline.size() - 1)];
        // The mean direction of the two neighbouring stretches. An end point or a doubled one has
        // a zero stretch on one side, so the other decides alone.
        const Vec2 along = UnitOrZero(UnitOrZero(point - before) + UnitOrZero(after - point));
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = AroundY(side, sides);
            // The normal lies at right angles to the outline, to its right. Going outwards along a
            // bottom, `along` is (1, 0) and it points down; going up a wall, `along` is (0, 1) and
            // it points out.
            shape.vertices.push_back({out * point.x + kUp * point.y, out * along.y - kUp * along.x});
        }
    }
    shape.JoinRings(sides);
    return Append(shape);
}

MeshBuilder& MeshBuilder::Quad(Vec2 size) {
    const Vec2 half = size * 0.5f;
    // In this order the corners give a normal along positive y.
    return Polygon({{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}});
}

MeshBuilder& MeshBuilder::Disc(float radius, float softness, int sides) {
    sides = std::max(sides, 3);
    Shape shape;
    const auto addRing = [&](float ringRadius, float alpha) {
        for (int side = 0; side < sides; ++side) {
            shape.vertices.push_back({AroundY(side, sides) * ringRadius, kUp, Color::White().WithAlpha(alpha)});
        }
    };
    const float solid = radius * (1 - Clamp01(softness));
    addRing(solid, 1);
    // A fan over the first ring, whose vertices are 0 to `sides` - 1. At full softness that ring
    // is a single point, and `Triangle` drops the whole fan.
    for (int side = 2; side < sides; ++side) shape.Triangle(0, side - 1, side);
    if (solid < radius) {
        // Radius 1 and softness 0.5 are solid up to 0.5, a quarter opaque at 0.8 and gone at 1.
        // Both rings must be in before `JoinRings` runs.
        addRing(Lerp(solid, radius, 0.6f), 0.25f);
        addRing(radius, 0);
        shape.JoinRings(sides);
    }
    return Append(shape);
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners) {
    Vec3 area;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Summed over the whole fan, so corners in one line at the start do not spoil the normal.
        // The order of the corners decides which side it points to.
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    Shape shape;
    for (const Vec3& corner : corners) shape.vertices.push_back({corner, UnitOrZero(area)});
    // The fan starts at the first corner, which must see all the others, as in any convex outline.
    // Fewer than three corners add nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) shape.Triangle(0, i - 1, i);
    return Append(shape);
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh) {
    return Append({{mesh.Vertices().begin(), mesh.Vertices().end()}, {mesh.Indices().begin(), mesh.Indices().end()}});
}

MeshBuilder& MeshBuilder::Shade(const std::function<Color(const Mesh::Vertex&)>& colorOf) {
    // Reaches all vertices gathered so far, in their final places, and replaces their paint. Their
    // tint stays, and shapes added later are not affected.
    for (Mesh::Vertex& vertex : vertices_) vertex.color = colorOf(vertex);
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    return std::make_shared<Mesh>(vertices_, indices_);
}

MeshBuilder& MeshBuilder::Append(const Shape& smooth) {
    const Shape shape = faceted_ ? smooth.WithFlatFaces() : smooth;
    const glm::mat3 basis(placement_);
    // Keeps normals at right angles to their surface when the scale differs between axes; `basis`
    // itself would tilt them.
    const glm::mat3 normalBasis = glm::transpose(glm::inverse(basis));
    // A negative scale on one or three axes turns every triangle inside out. Reading its corners
    // backwards undoes that: 3, 4, 5 are taken as 5, 4, 3.
    const bool mirrored = glm::determinant(basis) < 0;

    // Vertices that are alike become one, and those no triangle uses are dropped: each is shaded for every instance.
    std::map<std::array<float, 11>, std::uint32_t> known;
    for (std::size_t i = 0; i < shape.indices.size(); ++i) {
        const std::size_t corner = i % 3;
        const auto& [position, normal, color, tint] = shape.vertices[shape.indices[mirrored ? i + 2 - 2 * corner : i]];
        // Looked up by the values before placement and paint, which are the same for the whole
        // shape. `known` lasts for this call, so separate shapes never share vertices. A new entry
        // holds the index its vertex is about to get.
        const auto [entry, isNew] = known.try_emplace({position.x, position.y, position.z, normal.x, normal.y, normal.z,
                                                       color.r, color.g, color.b, color.a, tint},
                                                      vertices_.size());
        if (isNew) {
            vertices_.push_back(
                {Vec3(placement_ * Vec4(position, 1)), UnitOrZero(normalBasis * normal), color * paint_, tint * tint_});
        }
        indices_.push_back(entry->second);
    }
    return *this;
}

}  // namespace Engine
