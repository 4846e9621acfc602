#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldView.h"

namespace Engine {

/// The meshes of one frame, gathered into as few instanced calls as their order allows. Reused from frame to frame.
class MeshQueue {
public:
    /// Transparent objects are drawn strictly from far to near. Particles are too many and too small for that.
    enum class Kind { Object, Particle };
    enum class Pass { Opaque, Transparent, Particles, Overlay };

    /// As the shader reads it.
    struct Instance {
        Vec4 rows[3];
        Color color;
        float lit;
        float gloss;
    };

    struct Batch {
        Pass pass;
        const std::shared_ptr<Mesh>* mesh;
        int first;
        int count;
    };

    /// The view, and every mesh handle that is added, must stay until the queue has been drawn.
    void Begin(const WorldView& view);
    const WorldView& View() const { return *view_; }
    bool Sees(const Mesh& mesh, const Mat4& matrix) const;
    void Add(const std::shared_ptr<Mesh>& mesh, const Mat4& matrix, const Surface& surface, Kind kind);
    void End();

    std::span<const Batch> Batches() const { return batches_; }
    std::span<const Instance> Instances() const { return sorted_; }

private:
    struct Entry {
        Pass pass;
        /// Entries of one pass are drawn by group, then by order.
        int group;
        float order;
        std::uint32_t instance;
        const std::shared_ptr<Mesh>* mesh;
    };

    const WorldView* view_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Instance> added_;
    std::unordered_map<const Mesh*, int> meshNumbers_;
    std::vector<Instance> sorted_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
