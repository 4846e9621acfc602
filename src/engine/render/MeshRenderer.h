#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshQueue;

/// Shows a mesh where its object stands. A scale that mirrors turns it inside out: mirror in the `MeshBuilder`.
class MeshRenderer final : public Component {
public:
    /// The one colour property there is. Naming another raises `ArgumentError`.
    static constexpr std::string_view kBaseColor = "_BaseColor";

    static MeshRenderer& AddTo(SceneObject& object, std::shared_ptr<Mesh> mesh,
                               std::shared_ptr<Material> material = {});

    /// The material's colour until this renderer is given its own, which leaves the shared material as it is.
    Color GetColor(std::string_view property = kBaseColor) const;
    void SetColor(std::string_view property, Color color);

    void Submit(MeshQueue& queue) const;

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::optional<Color> baseColor;
    /// A simpler mesh of the same size, shown beyond `distantFrom` metres: a plain box for a bevelled one.
    std::shared_ptr<Mesh> distantMesh;
    float distantFrom = 12;

    DESCRIBE(MeshRenderer, (Component), mesh, material, baseColor, distantMesh, distantFrom)
};

}  // namespace Engine
