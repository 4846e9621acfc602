/*
 * Turns model functions into meshes and hangs them on new child objects. A mesh is shared by all
 * who ask for the same function, while a shape gets a material of its own.
 */
#include "content/world/Shapes.h"

#include <map>
#include <utility>

#include "content/world/Palette.h"
#include "engine/runtime/RunState.h"

namespace Content {

namespace {

struct BuiltMeshes {
    std::map<Model, std::shared_ptr<Mesh>> byModel;
};

void ShadowModel(MeshBuilder& mesh) {
    mesh.PaintFixed(Palette::kShadow).Disc(0.5f, 0.65f, 14);
}

}  // namespace

std::shared_ptr<Mesh> MeshOf(Model model) {
    // The first request inserts a null entry, which is then filled in place. References into a
    // `std::map` survive later insertions.
    std::shared_ptr<Mesh>& mesh = RunState<BuiltMeshes>().byModel[model];
    if (!mesh) {
        MeshBuilder builder;
        model(builder);
        mesh = builder.Build();
    }
    return mesh;
}

SceneObject& AddNode(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& node = parent.AddChild(std::move(name));
    node.GetTransform().SetLocalPosition(position);
    return node;
}

MeshRenderer& AddShape(SceneObject& parent, std::string name, Model model, Vec3 position, const Surface& surface) {
    return MeshRenderer::AddTo(AddNode(parent, std::move(name), position), MeshOf(model), Material::Create(surface));
}

void AddShadow(SceneObject& parent, Vec2 size, Vec3 position) {
    // Lifted a little so that it doesn't flicker against the road. The disc is 1 across, so the
    // scale is the size itself.
    AddShape(parent, "Shadow", ShadowModel, position + kUp * 0.012f, kSeeThrough)
        .GetTransform()
        .SetLocalScale({size.x, 1, size.y});
}

}  // namespace Content
