#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/canvas/drawing/DrawList.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

namespace Engine {

/// Puts draw lists on the screen. Private to the engine; the device owns it.
class CanvasPainter {
public:
    CanvasPainter();

    /// The atlas that this painter's glyph texture mirrors.
    GlyphAtlas& Atlas() { return atlas_; }

    void Paint(Gl::Device& device, const DrawList& list);

private:
    void UploadGlyphs();
    void UploadQuads(const DrawList& list);
    const Gl::Program& ProgramFor(DrawList::Material material);

    GlyphAtlas atlas_;
    Gl::TextureObject glyphTexture_;
    std::array<std::optional<Gl::Program>, 4> programs_;
    Gl::VertexArray layout_;
    Gl::Buffer vertexBuffer_;
    Gl::Buffer indexBuffer_;
    std::vector<DrawList::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
