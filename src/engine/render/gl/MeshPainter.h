#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Light.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

namespace Engine::Gl {

/// Draws the batches of a `MeshQueue`, and keeps the context's copies of their meshes.
class MeshPainter {
public:
    MeshPainter();

    /// Once a frame, before its passes.
    void Prepare(const MeshQueue& queue, const Light& light);
    /// Blending and depth are the caller's to set.
    void Draw(Device& device, const MeshQueue& queue, MeshQueue::Pass pass);

private:
    struct Copy {
        std::weak_ptr<Mesh> source;
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
    };

    void Bind(const std::shared_ptr<Mesh>& mesh);

    Program program_;
    Buffer instances_;
    std::unordered_map<const Mesh*, Copy> copies_;
};

}  // namespace Engine::Gl
