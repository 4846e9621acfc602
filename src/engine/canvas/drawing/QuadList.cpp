#include "engine/canvas/drawing/QuadList.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Footprint {
    Rect area;
    float pixelsPerUnit = 1;
};

/// None for a rectangle behind the eye, or one that is not a number.
std::optional<Footprint> Project(const Mat4& toClip, const Rect& bounds, Vec2 screenSize) {
    std::array<Vec2, 4> pixels;
    int behind = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec4 clip = toClip * Vec4(bounds.Corner(corner), 0, 1);
        if (!std::isfinite(clip.x + clip.y + clip.w)) return {};
        if (clip.w > 0) {
            pixels[corner] = (Vec2(clip) / clip.w + 1.0f) * 0.5f * screenSize;
        } else {
            ++behind;
        }
    }
    if (behind == 4) return {};
    if (behind > 0) return Footprint{{{}, screenSize}};
    return Footprint{Rect::Around(pixels), glm::distance(pixels[0], pixels[1]) / bounds.size.x};
}

/// Twice the signed area of the triangle: positive when `point` lies to the left of the way from `from` to `to`.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const Vec2 out = point - from;
    return along.x * out.y - along.y * out.x;
}

}  // namespace

void QuadList::Reset(const Mat4& viewProjection, Vec2 screenSize) {
    viewProjection_ = viewProjection;
    screenSize_ = screenSize;
    for (Batch& batch : batches_) {
        batch.key = {};
        batch.textureScale = 0;
        batch.vertices.clear();
        batch.covered.clear();
    }
    used_ = 0;
    coversScreen_ = false;
}

bool QuadList::BeginItem(const Key& key, const Mat4& toWorld, const Rect& bounds, float unitsPerTexel) {
    if (bounds.IsEmpty()) return false;
    const std::optional<Footprint> footprint = Project(viewProjection_ * toWorld, bounds, screenSize_);
    if (!footprint) return false;
    const Rect area = footprint->area.Intersection(key.clip.value_or(Rect{{}, screenSize_}));
    if (area.IsEmpty()) return false;

    current_ = &BatchFor(key, area);
    current_->covered.push_back(area);
    current_->textureScale = std::max(current_->textureScale, footprint->pixelsPerUnit * unitsPerTexel);
    toWorld_ = toWorld;
    return true;
}

void QuadList::AddQuad(const std::array<Vertex, 4>& corners) {
    if (IsOpaqueOverScreen(corners)) DropAllBefore();
    for (Vertex corner : corners) {
        corner.position = toWorld_ * Vec4(corner.position, 1);
        current_->vertices.push_back(corner);
    }
}

bool QuadList::IsOpaqueOverScreen(const std::array<Vertex, 4>& corners) const {
    // Only a flat quad draws its colour unchanged to its very edges.
    const Key& key = current_->key;
    if (key.material != Material::Flat) return false;
    if (key.clip &&
        (glm::any(glm::greaterThan(key.clip->min, Vec2(0))) || glm::any(glm::lessThan(key.clip->Max(), screenSize_)))) {
        return false;
    }
    if (std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color[3] != 255; })) return false;

    // Round the quad, which an affine or perspective map keeps convex.
    const Mat4 toClip = viewProjection_ * toWorld_;
    std::array<Vec2, 4> pixels;
    constexpr std::array kRound = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const Vec4 clip = toClip * Vec4(corners[kRound[i]].position, 1);
        if (!(clip.w > 0)) return false;
        pixels[i] = (Vec2(clip) / clip.w + 1.0f) * 0.5f * screenSize_;
    }
    // Its area tells which way round it goes, and one that holds the screen is no smaller than it.
    const Rect screen{{}, screenSize_};
    const float doubleArea = Side(pixels[0], pixels[1], pixels[2]) + Side(pixels[0], pixels[2], pixels[3]);
    if (!(std::abs(doubleArea) >= 2 * screen.size.x * screen.size.y)) return false;
    const float direction = doubleArea > 0 ? 1 : -1;
    return std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int corner) {
        return std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int edge) {
            return direction * Side(pixels[edge], pixels[(edge + 1) % 4], screen.Corner(corner)) >= 0;
        });
    });
}

void QuadList::DropAllBefore() {
    const Key key = current_->key;
    Reset(viewProjection_, screenSize_);
    const Rect screen{{}, screenSize_};
    current_ = &BatchFor(key, screen);
    current_->covered.push_back(screen);
    coversScreen_ = true;
}

QuadList::Batch& QuadList::BatchFor(const Key& key, const Rect& area) {
    // The earliest it may join: that leaves the most batches open to what will be drawn over it.
    Batch* earliest = nullptr;
    const auto overlaps = [&](const Rect& other) { return !other.Intersection(area).IsEmpty(); };
    for (std::size_t i = used_; i-- > 0;) {
        if (batches_[i].key == key) earliest = &batches_[i];
        if (std::ranges::any_of(batches_[i].covered, overlaps)) break;
    }
    if (earliest) return *earliest;
    if (used_ == batches_.size()) batches_.emplace_back();
    batches_[used_].key = key;
    return batches_[used_++];
}

}  // namespace Engine
