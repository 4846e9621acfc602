#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

class Texture;

/// One frame's quads, gathered into as few draw calls as their overlaps allow: an item joins an earlier batch of its
/// kind unless it covers something that was added in between. A plain opaque quad over the whole screen drops all
/// that came before it, since none of that would be seen. Its memory is kept from frame to frame.
class QuadList {
public:
    /// One shader each: a software renderer pays for every branch of a shader, taken or not.
    enum class Material { Flat, Shape, Picture, Glyph };

    struct Vertex {
        using Bytes = std::array<std::uint8_t, 4>;

        Vec3 position;
        /// Both premultiplied.
        Bytes color{};
        Bytes outlineColor{};
        /// The place measured from the shape's centre; then the texture coordinate.
        Vec4 place;
        /// Half the width and height, the corner radius and the outline's width. A glyph has its growth in x.
        Vec4 shape;
        /// The distances inside the two sides of a wedge that is kept or cut away.
        Vec2 wedge{1e6f};
        /// The softness; 1 when the wedge is cut away; 1 for greyscale.
        Vec3 options;
    };

    /// What everything in one draw call has in common.
    struct Key {
        Material material = Material::Shape;
        std::shared_ptr<Texture> texture;
        /// In screen pixels.
        std::optional<Rect> clip;

        bool operator==(const Key&) const = default;
    };

    struct Batch {
        Key key;
        /// The most screen pixels that one texel covers.
        float textureScale = 0;
        /// Four to a quad: bottom left, bottom right, top left, top right.
        std::vector<Vertex> vertices;
        /// Where its items are on the screen.
        std::vector<Rect> covered;
    };

    /// Empties the list, for a frame in which `viewProjection` maps positions onto a screen of that size.
    void Reset(const Mat4& viewProjection, Vec2 screenSize);

    /// Starts an item whose quads stay inside `bounds`, in the space that `toWorld` places. False when none of it can
    /// be seen, and then it takes no quads. `unitsPerTexel` is the size at which it shows the key's texture.
    bool BeginItem(const Key& key, const Mat4& toWorld, const Rect& bounds, float unitsPerTexel = 0);
    /// The positions are in the item's space.
    void AddQuad(const std::array<Vertex, 4>& corners);

    std::span<const Batch> Batches() const { return {batches_.data(), used_}; }
    /// Whether the quads hide every pixel under them.
    bool CoversScreen() const { return coversScreen_; }
    const Mat4& ViewProjection() const { return viewProjection_; }

private:
    Batch& BatchFor(const Key& key, const Rect& area);
    bool IsOpaqueOverScreen(const std::array<Vertex, 4>& corners) const;
    /// Starts the list again with the current item, which covers the screen.
    void DropAllBefore();

    Mat4 viewProjection_;
    Vec2 screenSize_;
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    Batch* current_ = nullptr;
    Mat4 toWorld_;
    bool coversScreen_ = false;
};

}  // namespace Engine
