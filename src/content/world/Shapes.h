#pragma once

#include <memory>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Content {

using namespace Engine;

/// Describes a mesh. The function also stands for the mesh, which is built once in a run.
using Model = void (*)(MeshBuilder&);

inline constexpr Surface kGlossy{.gloss = 0.55f};
inline constexpr Surface kSeeThrough{.lit = false, .blend = Blend::Transparent};

std::shared_ptr<Mesh> MeshOf(Model model);

SceneObject& AddNode(SceneObject& parent, std::string name, Vec3 position = {});
/// A new child that shows the model.
MeshRenderer& AddShape(SceneObject& parent, std::string name, Model model, Vec3 position = {},
                       const Surface& surface = {});
/// A soft patch of shade on the road, this long and wide.
void AddShadow(SceneObject& parent, Vec2 size, Vec3 position = {});

}  // namespace Content
