/*
 * Builds a glyph's distance field from two grids at the resolution of the coverage: squared
 * distance to ink and squared distance to paper. Pixels on the edge seed both grids with their own
 * small distances, `Spreader` carries these outwards, and the difference of the roots is the
 * signed depth, positive inside. Blocks of two by two pixels are then averaged into one byte each.
 */
#include "engine/canvas/text/DistanceField.h"

#include <cmath>

namespace Engine {
namespace {

// Stands for "no seed here", and bounds the crossings too, so it must exceed any squared distance
// in a grid.
constexpr float kFar = 1e9f;

/// Spreads squared distances over a grid, by the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class Spreader {
public:
    Spreader(int width, int height)
        : width_(width),
          height_(height),
          seeds_(width + height),
          apexes_(width + height),
          starts_(width + height + 1) {}

    // Columns first, then rows over their results, which adds up to the true squared distance: a
    // seed 3 across and 4 down gives 16 after the first pass and 16 + 9 = 25 after the second.
    void Spread(std::vector<float>& grid) {
        for (int x = 0; x < width_; ++x) SpreadLine(&grid[x], width_, height_);
        for (int y = 0; y < height_; ++y) SpreadLine(&grid[y * width_], 1, width_);
    }

private:
    void SpreadLine(float* line, int stride, int length) {
        float* seed = seeds_.data();
        int* apex = apexes_.data();
        float* start = starts_.data();

        int last = -1;
        for (int i = 0; i < length; ++i) {
            // Copied out, because the second loop overwrites the line while it still needs the
            // seeds.
            seed[i] = line[i * stride];
            if (seed[i] >= kFar) continue;
            float crossing = -kFar;
            // Drops the parabolas that the new one hides: those it crosses at or before the place
            // where they begin to be lowest. Equal seeds at 0 and 4 cross at 16 / 8 = 2, halfway.
            for (; last >= 0; --last) {
                const int j = apex[last];
                crossing = (seed[i] - seed[j] + static_cast<float>(i * i - j * j)) / static_cast<float>(2 * (i - j));
                if (crossing > start[last]) break;
            }
            apex[++last] = i;
            start[last] = crossing;
        }
        // A line without seeds stays far; the pass over the rows can still fill it.
        if (last < 0) return;

        // Stops the search below at the last parabola. `starts_` has one entry more than the
        // others to hold it.
        start[last + 1] = kFar;
        for (int i = 0, k = 0; i < length; ++i) {
            while (start[k + 1] < static_cast<float>(i)) ++k;
            line[i * stride] = seed[apex[k]] + static_cast<float>((i - apex[k]) * (i - apex[k]));
        }
    }

    int width_;
    int height_;
    std::vector<float> seeds_;
    std::vector<int> apexes_;
    std::vector<float> starts_;
};

}  // namespace

GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int reach) {
    GlyphBitmap field;
    field.width = (coverage.width + 1) / 2 + 2 * reach;
    field.height = (coverage.height + 1) / 2 + 2 * reach;
    field.corner = coverage.corner / 2.0f + Vec2(-reach, reach);

    // A partly covered pixel says how far the edge is from its centre, which keeps curves smooth.
    const int width = field.width * 2;
    const int height = field.height * 2;
    std::vector<float> toInk(width * height, kFar);
    std::vector<float> toPaper(width * height, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int covered = coverage.pixels[y * coverage.width + x];
            if (covered == 0) continue;
            const int at = (y + 2 * reach) * width + x + 2 * reach;
            // From -0.5 to 0.5 across the edge. A value of 191 gives about 0.25: the pixel counts
            // as ink, and paper is a quarter of a pixel away.
            const float depth = static_cast<float>(covered) / 255 - 0.5f;
            toInk[at] = depth < 0 ? depth * depth : 0;
            toPaper[at] = covered == 255 ? kFar : depth > 0 ? depth * depth : 0;
        }
    }
    Spreader spreader(width, height);
    spreader.Spread(toInk);
    spreader.Spread(toPaper);

    field.pixels.reserve(field.width * field.height);
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            float sum = 0;
            for (const int offset : {0, 1, width, width + 1}) {
                sum += std::sqrt(toPaper[y * width + x + offset]) - std::sqrt(toInk[y * width + x + offset]);
            }
            // Divided by 4 for the average and by 2 because the new pixels are twice as large.
            // With a `reach` of 10, a sum of 40 is a depth of 5, stored as 255 * 0.75, or 191.
            const float depth = sum / 8;
            field.pixels.push_back(
                static_cast<std::uint8_t>(std::lround(255 * Clamp01(0.5f + depth / (2.0f * reach)))));
        }
    }
    return field;
}

}  // namespace Engine
