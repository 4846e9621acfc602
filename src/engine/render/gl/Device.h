#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/render/gl/Objects.h"
#include "engine/render/gl/TextureCache.h"

namespace Engine::Gl {

/// What all who draw in one context share. It goes before the context does, and takes their objects with it.
class Device {
public:
    /// The one `T` of this context, made at the first call: the home of a painter's programs and buffers.
    template <class T>
    T& Own() {
        std::shared_ptr<void>& slot = owned_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// Binds the texture to the active unit, uploading what changed; null binds plain white. It samples smoothly,
    /// clamped, with premultiplied alpha. `scale` is the screen pixels one texel will cover, and keeps an SVG sharp.
    void Bind(const std::shared_ptr<Texture>& texture, float scale = 1) { textures_.Bind(texture, scale); }

    /// Draws triangles from the bound vertex array and its 32-bit indices, and counts the call.
    void Draw(int indexCount, int firstIndex = 0, int instances = 1);
    /// Draws triangles from vertices that the shader makes up from `gl_VertexID`, and counts the call.
    void DrawGenerated(int vertexCount);

    /// Starts the counts again and lets go of textures that are no longer shown.
    void BeginFrame();
    int DrawCalls() const { return drawCalls_; }
    int Triangles() const { return triangles_; }

private:
    TextureCache textures_;
    VertexArray noVertices_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> owned_;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace Engine::Gl
