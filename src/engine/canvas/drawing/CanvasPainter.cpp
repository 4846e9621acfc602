/*
 * Paints a quad list with OpenGL, using one program for each material, all built from the same two
 * sources. Paint first brings the glyph texture up to date, then puts the vertices of all batches
 * into one buffer and draws each batch as a range of a shared index buffer. The glyph texture and
 * the indices grow when needed and are kept between calls.
 */
#include "engine/canvas/drawing/CanvasPainter.h"

#include <cmath>
#include <cstddef>

#include <fmt/format.h>

namespace Engine {
namespace {

using Material = QuadList::Material;
using Vertex = QuadList::Vertex;

// The locations must match the SetAttribute calls in the constructor. Outline colour, shape and
// options are flat because the four corners of a quad carry the same values.
constexpr std::string_view kVertexShader = R"(
uniform mat4 uToClip;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aOutlineColor;
layout(location = 3) in vec4 aPlace;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec2 aWedge;
layout(location = 6) in vec3 aOptions;
out vec4 vColor;
out vec4 vPlace;
out vec2 vWedge;
flat out vec4 vOutlineColor;
flat out vec4 vShape;
flat out vec3 vOptions;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = aColor;
    vPlace = aPlace;
    vWedge = aWedge;
    vOutlineColor = aOutlineColor;
    vShape = aShape;
    vOptions = aOptions;
})";

// In a glyph's field 0.5 is the contour, and growth moves that threshold outwards. For boxes,
// depth is the distance inside a rounded rectangle: with half size (50, 10) and radius 10 it is 10
// at the centre and 0 at (50, 0), where half a pixel counts as covered. Places deeper than the
// outline's width take the fill colour. Colours arrive premultiplied, so coverage scales all four
// channels alike.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uTexture;
// From the glyph atlas's coordinates to those of the texture, which holds only its top rows.
uniform vec2 uToGlyphTexture;
in vec4 vColor;
in vec4 vPlace;
in vec2 vWedge;
flat in vec4 vOutlineColor;
flat in vec4 vShape;
flat in vec3 vOptions;
out vec4 fragment;

// How far a place moves from one pixel to the next.
float PerPixel(vec2 place) {
    vec2 across = dFdx(place);
    vec2 up = dFdy(place);
    return sqrt(0.5 * (dot(across, across) + dot(up, up)));
}

// How much of a pixel is covered when its centre lies `depth` widths of the edge inside.
float Coverage(float depth) {
    return clamp(depth + 0.5, 0.0, 1.0);
}

void main() {
#if defined(FLAT)
    fragment = vColor;
#elif defined(GLYPH)
    float depth = texture(uTexture, vPlace.zw * uToGlyphTexture).r - 0.5 + vShape.x;
    float edge = max(PerPixel(vPlace.zw * FIELD_SCALE), vOptions.x);
    fragment = vColor * Coverage(depth / min(edge, 1.0 - 2.0 * vShape.x));
#else
    vec4 color = vColor;
#if defined(PICTURE)
    color *= texture(uTexture, vPlace.zw);
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vOptions.z);
#endif
    vec2 corner = abs(vPlace.xy) - vShape.xy + vShape.z;
    float depth = vShape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float pixel = PerPixel(vPlace.xy);
    float sharpness = 1.0 / max(pixel, vOptions.x);
    float coverage = Coverage(depth * sharpness);
    if (vOptions.x > 0.0) coverage *= coverage * (3.0 - 2.0 * coverage);
    float wedge = abs(vOptions.y - Coverage(min(vWedge.x, vWedge.y) * sharpness));
    fragment = mix(vOutlineColor, color, Coverage((depth - vShape.w) * sharpness)) * (coverage * wedge);
#endif
})";

// Indexed by the material's number, so the order has to follow that of the enumeration.
constexpr std::array kMaterialNames = {"FLAT", "SHAPE", "PICTURE", "GLYPH"};
/// Enough for the text of a screen or two in one language. The texture doubles as the atlas fills.
constexpr int kFirstGlyphRows = GlyphAtlas::kHeight / 4;

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Both corners are rounded, not the size, so that neighbouring clips meet without a gap: 10.4
    // to 20.6 becomes 10 to 21, while a rounded width of 10 would end at 20.
    const glm::ivec2 min = glm::round(clip->min);
    const glm::ivec2 size = glm::ivec2(glm::round(clip->Max())) - min;
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

CanvasPainter::CanvasPainter() {
    // All at once, so that the driver's compiler can be let go of before the first frame draws anything.
    const Vec2 fieldScale = Vec2(GlyphAtlas::kWidth, GlyphAtlas::kHeight) / (2.0f * GlyphAtlas::kReach);
    for (std::size_t material = 0; material < programs_.size(); ++material) {
        // The shader source goes in as an argument, since its braces would be taken for
        // placeholders in the format string.
        programs_[material].emplace(
            kVertexShader, fmt::format("#define {}\n#define FIELD_SCALE vec2({}, {})\n{}", kMaterialNames[material],
                                       fieldScale.x, fieldScale.y, kFragmentShader));
    }

    GrowGlyphTexture();

    glBindVertexArray(layout_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, outlineColor));
    Gl::SetAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, place));
    Gl::SetAttribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, shape));
    Gl::SetAttribute(5, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, wedge));
    Gl::SetAttribute(6, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, options));
}

void CanvasPainter::Paint(Gl::Device& device, const QuadList& list) {
    if (list.Batches().empty()) return;
    UploadGlyphs();
    UploadQuads(list);

    // Runs on in the order in which UploadQuads joined the batches: after one of 8 vertices, which
    // are 2 quads and 12 indices, the next starts at 12.
    int firstIndex = 0;
    for (const QuadList::Batch& batch : list.Batches()) {
        const Gl::Program& program = *programs_[static_cast<int>(batch.key.material)];
        program.Use();
        program.Set("uToClip", list.ViewProjection());
        if (batch.key.material == Material::Glyph) {
            glBindTexture(GL_TEXTURE_2D, glyphTexture_->Id());
            // While the texture holds a quarter of the atlas's rows the factor is 4, so 0.1 of the
            // atlas is 0.4 of the texture. Vertices therefore stay valid when it grows.
            program.Set("uToGlyphTexture", Vec2(1, static_cast<float>(GlyphAtlas::kHeight) / glyphRows_));
        }
        if (batch.key.material == Material::Picture) device.Bind(batch.key.texture, batch.textureScale);
        SetClip(batch.key.clip);
        const int indexCount = static_cast<int>(batch.vertices.size() / 4 * 6);
        if (indexCount > 0) device.Draw(indexCount, firstIndex);
        firstIndex += indexCount;
    }
    SetClip({});
}

// Growing comes before uploading, because new fields may lie in rows that the present texture does
// not have.
void CanvasPainter::UploadGlyphs() {
    while (atlas_.Rows() > glyphRows_) GrowGlyphTexture();
    glBindTexture(GL_TEXTURE_2D, glyphTexture_->Id());
    // Rows of single bytes are not padded. The default alignment of 4 would skew a field whose
    // width is not a multiple of it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [x, y, field] : atlas_.TakeUploads()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                        field.pixels.data());
    }
}

void CanvasPainter::GrowGlyphTexture() {
    const int rows = glyphRows_ == 0 ? kFirstGlyphRows : 2 * glyphRows_;
    auto grown = std::make_unique<Gl::TextureObject>();
    glBindTexture(GL_TEXTURE_2D, grown->Id());
    // This storage cannot be resized, hence a new texture and a copy at each growth.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kWidth, rows);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    if (glyphTexture_) {
        // The fields placed so far, copied within the driver: nobody keeps them elsewhere.
        GLint reading = 0;
        // Painting may be under way into a framebuffer of the caller's, so its read binding is
        // remembered and put back.
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        const Gl::Framebuffer old;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, old.Id());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glyphTexture_->Id(), 0);
        // Reads from the framebuffer and writes to the bound texture, which is still the new one.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, GlyphAtlas::kWidth, glyphRows_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    }
    glyphTexture_ = std::move(grown);
    glyphRows_ = rows;
}

void CanvasPainter::UploadQuads(const QuadList& list) {
    vertices_.clear();
    for (const QuadList::Batch& batch : list.Batches()) {
        vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
    }
    // The index buffer's binding belongs to the vertex array, so that must be bound before the
    // indices are filled below.
    glBindVertexArray(layout_.Id());
    Gl::Fill(vertexBuffer_, GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);

    if (indices_.size() / 6 >= vertices_.size() / 4) return;
    // The pattern is the same for any list, so just the missing quads are added: 12 indices cover
    // 2 quads, and the next starts at vertex 8 with 8, 9, 10, 10, 9, 11.
    for (std::uint32_t first = indices_.size() / 6 * 4; first < vertices_.size(); first += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
    }
    Gl::Fill(indexBuffer_, GL_ELEMENT_ARRAY_BUFFER, indices_, GL_STATIC_DRAW);
}

}  // namespace Engine
