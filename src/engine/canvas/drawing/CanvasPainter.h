#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/drawing/QuadList.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

namespace Engine {

/// Puts quad lists on the screen. Private to the engine; the device owns it.
class CanvasPainter {
public:
    CanvasPainter();

    /// The atlas that this painter's glyph texture mirrors. Whoever paints calls its `MakeRoom` once a frame's lists
    /// are all painted.
    GlyphAtlas& Atlas() { return atlas_; }

    void Paint(Gl::Device& device, const QuadList& list);

private:
    void UploadGlyphs();
    void GrowGlyphTexture();
    void UploadQuads(const QuadList& list);

    GlyphAtlas atlas_;
    /// The atlas's top rows: most screens need only a few of them, and the driver clears all that it is given.
    std::unique_ptr<Gl::TextureObject> glyphTexture_;
    int glyphRows_ = 0;
    std::array<std::optional<Gl::Program>, 4> programs_;
    Gl::VertexArray layout_;
    Gl::Buffer vertexBuffer_;
    Gl::Buffer indexBuffer_;
    std::vector<QuadList::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
