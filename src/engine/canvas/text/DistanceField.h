#pragma once

#include "engine/canvas/text/Font.h"

namespace Engine {

/// Turns coverage into distance from the glyph's edge, at half the resolution and with `reach` of the new pixels added
/// on every side: 128 on the edge, 255 at `reach` pixels inside it, 0 as far outside. Unlike coverage, a distance can
/// be interpolated, so one small picture draws a sharp glyph, or its outline, at any size.
GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int reach);

}  // namespace Engine
