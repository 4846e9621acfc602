/*
 * Measures and draws glyphs through SDL_ttf, with each typeface file opened at two sizes. Advances
 * and kernings come from the large size, are divided down to ems and are cached per face; bitmaps
 * come from the smaller one and are not cached here. A face that fails to open stays in place, and
 * the methods test for it and answer with zero, false or an empty bitmap.
 */
#include "engine/canvas/text/Font.h"

#include <string>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "base/text/Unicode.h"
#include "engine/runtime/Log.h"

namespace Engine {
namespace {

constexpr const char* kFolder = "/usr/share/fonts/truetype/comfortaa/";

/// The library measures in whole pixels, so measuring is done at a size where a pixel is nothing.
constexpr int kMeasuringEm = 1000;

}  // namespace

// The library counts its starts and stops, so each face can pair its own `TTF_Init` with a
// `TTF_Quit`. The fonts have to be closed before that.
struct Font::Face {
    explicit Face(const char* file) {
        TTF_Init();
        const std::string path = std::string(kFolder) + file;
        measuring = TTF_OpenFont(path.c_str(), kMeasuringEm);
        drawing = TTF_OpenFont(path.c_str(), kBitmapEm);
        if (!IsOpen()) {
            Log::Error(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
            return;
        }
        // Hinting would fit the outlines to the pixel grid of one size, but these glyphs are
        // scaled to many.
        TTF_SetFontHinting(measuring, TTF_HINTING_NONE);
        TTF_SetFontHinting(drawing, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(measuring);
        TTF_CloseFont(drawing);
        TTF_Quit();
    }

    bool IsOpen() const { return measuring && drawing; }

    /// The bars keep the side bearings of the first and last glyph out of the width.
    float ShapedWidth(std::u32string_view codes) const {
        int width = 0;
        TTF_SizeUTF8(measuring, ("|" + EncodeUtf8(codes) + "|").c_str(), &width, nullptr);
        return static_cast<float>(width) / kMeasuringEm;
    }

    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

Font::Font()
    : regular_(std::make_unique<Face>("Comfortaa-Regular.ttf")), bold_(std::make_unique<Face>("Comfortaa-Bold.ttf")) {}

Font::~Font() = default;

// The regular face answers for the bold one too.
bool Font::Has(char32_t code) const {
    return regular_->IsOpen() && TTF_GlyphIsProvided32(regular_->measuring, code);
}

float Font::Advance(char32_t code, bool bold) {
    Face& face = FaceOf(bold);
    // A new entry starts at 0 and stays so if the face is not open. Later calls find it and do not
    // ask the library again.
    const auto [entry, isNew] = face.advances.try_emplace(code);
    if (isNew && face.IsOpen()) {
        int advance = 0;
        TTF_GlyphMetrics32(face.measuring, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringEm;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right, bool bold) {
    Face& face = FaceOf(bold);
    // The left character fills the upper half of the key, so "AV" and "VA" are separate entries.
    const auto [entry, isNew] = face.kernings.try_emplace(std::uint64_t{left} << 32 | right);
    // The typeface keeps its pairs in a table that only the library's shaper reads.
    if (isNew && face.IsOpen() && Has(left) && Has(right)) {
        const char32_t pair[] = {left, right};
        // What remains of the shaped width without the bars and the plain advances. If the bars
        // alone take 0.5, the pair between them 1.7 and the advances are 0.7 and 0.6, the kerning
        // is -0.1.
        entry->second = face.ShapedWidth({pair, 2}) - face.ShapedWidth({}) - Advance(left, bold) - Advance(right, bold);
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, bool bold) {
    const Face& face = FaceOf(bold);
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!face.IsOpen() || TTF_GlyphMetrics32(face.drawing, code, &left, &right, &bottom, &top, nullptr) != 0) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(face.drawing, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line) return {};

    // The surface is a whole line of text, grown where the glyph sticks out of it.
    const int x = std::max(left, 0);
    // Rows count down from the top of the line, while `top` counts up from the baseline: an ascent
    // of 100 and a top of 90 put the first row of ink at 10.
    const int y = std::max(TTF_FontAscent(face.drawing) - top, 0);
    GlyphBitmap bitmap;
    // Limited to what the surface holds, so that the copy below never reads past its edge.
    bitmap.width = std::min(right - left, line->w - x);
    bitmap.height = std::min(top - bottom, line->h - y);
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};
    bitmap.corner = Vec2(left, top);
    for (int row = y; row < y + bitmap.height; ++row) {
        // A shaded surface has one byte a pixel, running from background to foreground, which
        // serves as coverage. Its rows lie `pitch` bytes apart, which may be more than its width.
        const auto* start = static_cast<const std::uint8_t*>(line->pixels) + row * line->pitch + x;
        bitmap.pixels.insert(bitmap.pixels.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace Engine
