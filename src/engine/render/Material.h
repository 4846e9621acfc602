#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace Engine {

/// When and how a surface joins the picture, in drawing order.
enum class Blend {
    Opaque,
    /// By its alpha, far ones first. It hides nothing behind it.
    Transparent,
    /// Transparent and over everything, the screen's canvases included. Hidden while the app is paused.
    Overlay,
};

/// How a mesh's surface looks. Materials cost no draw calls of their own.
struct Surface {
    /// Multiplies the mesh's colours, unless a renderer has a colour of its own.
    Color color;
    /// False shows the colours as they are, whatever the light.
    bool lit = true;
    /// The strength of the highlight, from 0 to 1. It shows on curved surfaces.
    float gloss = 0;
    Blend blend = Blend::Opaque;
};

/// A surface that renderers share.
class Material final : public Asset, public Surface {
public:
    explicit Material(const Surface& surface = {}) : Surface(surface) {}

    static std::shared_ptr<Material> Create(const Surface& surface) { return std::make_shared<Material>(surface); }

    /// No material is plain lit white.
    static Surface SurfaceOf(const std::shared_ptr<Material>& material) {
        return material ? Surface(*material) : Surface();
    }
};

}  // namespace Engine
