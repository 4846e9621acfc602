#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A way through the world, made of cubic pieces and travelled by distance. It moves and turns with its object, but
/// distances are in the object's own units: keep it unscaled. With no points, it is the object's position.
class BezierPath final : public Component {
public:
    /// In local space: the start, then two handles and an end for each piece. Raises `ArgumentError` for a count that
    /// leaves a piece unfinished.
    void SetControlPoints(std::vector<Vec3> points);
    /// A straight way, in local space.
    void SetLine(Vec3 start, Vec3 end);

    float Length() const { return Samples().back().distance; }

    /// These two stop at the path's ends.
    Vec3 PointAt(float distance) const;
    /// Turns `kForward` along the path, top up: along +x, that is Euler (0, 90, 0).
    Quat RotationAt(float distance) const;

    Vec3 ClosestPoint(Vec3 position) const;

private:
    struct Sample {
        Vec3 point;
        Vec3 direction;
        float distance = 0;
    };

    /// The path as short straight stretches, worked out at first use. Never empty.
    const std::vector<Sample>& Samples() const;
    Sample SampleAt(float distance) const;

    std::vector<Vec3> points_;
    mutable std::vector<Sample> samples_;

    DESCRIBE(BezierPath, (Component), points_)
};

}  // namespace Engine
