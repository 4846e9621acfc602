#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform;

/// A point of view for the main camera. Of those that are running, the one with the highest priority drives it, the
/// last enabled on a tie; when another takes over in the same scene, the camera glides to it.
class VirtualCamera final : public Component {
public:
    /// Where it stands.
    struct Mount {
        /// From `follow`, along the world's axes.
        Vec3 offset;
    };

    /// Where it looks. The horizon stays level.
    struct Aim {
        /// Where `lookAt` is kept, in fractions of the screen from its top left.
        Vec2 screenPosition{0.5f};
        /// The point to look at, from `lookAt` along the world's axes.
        Vec3 offset;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Without the one it keeps its transform's position, without the other that transform's rotation.
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Mount mount;
    Aim aim;
    float fieldOfView = 60;
    int priority = 0;

    /// How long it takes to cover about two thirds of a change of offset or screen position, or of a change of target.
    /// It turns settings that move in steps into an even motion.
    float easeSeconds = 0.15f;
    /// The same for its targets' own motion, along each axis: 0 follows rigidly.
    Vec3 lagSeconds;
    /// How long the camera takes to glide here from another point of view.
    float blendSeconds = 1.5f;

private:
    friend class CameraDirector;

    /// A target's position as the camera sees it: behind by the lag, and without a jump from one target to the next.
    struct Tracker {
        Ref<Transform> target;
        std::optional<Vec3> position;
        Vec3 handover;

        Vec3 Track(const Ref<Transform>& newTarget, Vec3 lagShare, float easeShare);
    };

    /// Moves its own transform. The first call after it was enabled jumps.
    void Advance(float seconds, float aspect);

    bool isPlaced_ = false;
    Vec3 easedOffset_;
    Vec2 easedScreenPosition_;
    Tracker followed_;
    Tracker watched_;

    DESCRIBE(VirtualCamera, (Component), follow, lookAt, mount, aim, fieldOfView, priority, easeSeconds, lagSeconds,
             blendSeconds)
};

}  // namespace Engine
