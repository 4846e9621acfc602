/*
 * Turns the meshes handed in between `Begin` and `End` into runs of instances that share a pass
 * and a mesh. `Add` files a small sort entry beside the full instance data; `End` sorts the
 * entries alone, then copies the instances out in that order. `Add` does not cull, so callers ask
 * `Sees` first.
 */
#include "engine/render/MeshQueue.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {
namespace {

Vec3 CenterOf(const Mesh& mesh, const Mat4& matrix) {
    return Vec3(matrix * Vec4(mesh.Center(), 1));
}

MeshQueue::Pass PassOf(Blend blend, MeshQueue::Kind kind) {
    if (blend == Blend::Opaque) return MeshQueue::Pass::Opaque;
    if (blend == Blend::Overlay) return MeshQueue::Pass::Overlay;
    return kind == MeshQueue::Kind::Object ? MeshQueue::Pass::Transparent : MeshQueue::Pass::Particles;
}

}  // namespace

void MeshQueue::Begin(const WorldView& view) {
    view_ = &view;
    entries_.clear();
    added_.clear();
    meshNumbers_.clear();
}

bool MeshQueue::Sees(const Mesh& mesh, const Mat4& matrix) const {
    const Vec3 half = mesh.HalfSize();
    // Half the diagonal of the world-aligned box around the turned mesh. Zero, infinite and NaN
    // results all count as unseen.
    const float radius = glm::length(glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                                     glm::abs(Vec3(matrix[2])) * half.z);
    return radius > 0 && std::isfinite(radius) && view_->Sees(CenterOf(mesh, matrix), radius);
}

void MeshQueue::Add(const std::shared_ptr<Mesh>& mesh, const Mat4& matrix, const Surface& surface, Kind kind) {
    const Pass pass = PassOf(surface.blend, kind);
    const float distance = glm::distance(CenterOf(*mesh, matrix), view_->eye);
    // A mesh met for the first time takes the next number, so its copies sort side by side.
    // Transparent things share group 0, which leaves distance to decide.
    const int group =
        pass == Pass::Transparent ? 0 : meshNumbers_.try_emplace(mesh.get(), meshNumbers_.size()).first->second;
    // Near opaque things go first, so that what they hide is never shaded.
    const float order = pass == Pass::Opaque ? distance : -distance;
    entries_.push_back({pass, group, order, static_cast<std::uint32_t>(added_.size()), &mesh});

    const Mat4 rows = glm::transpose(matrix);
    added_.push_back({{rows[0], rows[1], rows[2]}, surface.color, surface.lit ? 1.0f : 0.0f, surface.gloss});
}

void MeshQueue::End() {
    std::ranges::sort(entries_, {}, [](const Entry& e) { return std::tuple(e.pass, e.group, e.order, e.instance); });
    sorted_.clear();
    batches_.clear();
    for (const Entry& entry : entries_) {
        // Only neighbours merge: transparent meshes that sort as A, B, A make three batches.
        if (batches_.empty() || batches_.back().pass != entry.pass || *batches_.back().mesh != *entry.mesh) {
            batches_.push_back({entry.pass, entry.mesh, static_cast<int>(sorted_.size()), 0});
        }
        ++batches_.back().count;
        sorted_.push_back(added_[entry.instance]);
    }
}

}  // namespace Engine
