#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

/// A gradient from straight ahead to overhead, and another to underfoot.
struct Sky {
    Color zenith = Color::Hex(0x4DA6FF);
    Color horizon = Color::Hex(0xD9F1FF);
    Color nadir = Color::Hex(0x8CC8F5);
};

/// Between these distances from the camera, things fade into the sky behind them. Beyond `end` they are not drawn.
struct Fog {
    float start = 30;
    float end = 90;
};

/// The world as one frame sees it.
class WorldView {
public:
    WorldView(Vec3 eye, const Quat& rotation, const Mat4& projection, const Sky& sky, const Fog& fog);

    /// False when nothing of the sphere can show: it is off screen, lost in the fog, or not a number.
    bool Sees(Vec3 center, float radius) const;

    const Vec3 eye;
    const Quat rotation;
    const Mat4 projection;
    const Mat4 viewProjection;
    const Sky sky;
    const Fog fog;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace Engine
