/*
 * Hands a component's mesh to the frame's queue, with its own colour laid over the shared
 * material's. Enabling and disabling keep the roster of renderers up to date, and `Submit` culls,
 * picks the level of detail and adds at most one entry.
 */
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/Roster.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

void RequireKnown(std::string_view property) {
    if (property != MeshRenderer::kBaseColor) {
        throw ArgumentError(fmt::format("Materials have no colour property \"{}\"", property));
    }
}

}  // namespace

MeshRenderer& MeshRenderer::AddTo(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

Color MeshRenderer::GetColor(std::string_view property) const {
    RequireKnown(property);
    return baseColor.value_or(Material::SurfaceOf(material).color);
}

void MeshRenderer::SetColor(std::string_view property, Color color) {
    RequireKnown(property);
    baseColor = color;
}

void MeshRenderer::Submit(MeshQueue& queue) const {
    if (!mesh) return;
    const Mat4& matrix = GetTransform().Matrix();
    // The full mesh decides visibility for both levels of detail, so `distantMesh` must not reach
    // further than `mesh`.
    if (!queue.Sees(*mesh, matrix)) return;

    Surface surface = Material::SurfaceOf(material);
    if (baseColor) surface.color = *baseColor;
    const bool isDistant = distantMesh && glm::distance(Vec3(matrix[3]), queue.View().eye) > distantFrom;
    // Both choices are members, so this passes a reference to one of them. The queue keeps the
    // handle's address, and a local copy would leave it dangling.
    queue.Add(isDistant ? distantMesh : mesh, matrix, surface, MeshQueue::Kind::Object);
}

void MeshRenderer::OnEnable() {
    Roster<MeshRenderer>::Join(*this);
}

void MeshRenderer::OnDisable() {
    Roster<MeshRenderer>::Leave(*this);
}

}  // namespace Engine
