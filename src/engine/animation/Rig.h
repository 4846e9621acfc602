#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "base/lifetime/Ref.h"
#include "engine/animation/AnimationGraph.h"

namespace Engine {

class CanvasGroup;
class Transform;

/// The objects that an animator poses, with the pose that is being put together for them.
class Rig {
public:
    /// The number of the track's joint, whose rest pose is the one it has when it is first bound. Raises
    /// `ArgumentError` when there is no such object below `root`.
    int Bind(SceneObject& root, const AnimationTrack& track);

    /// Starts a new pose from the rest pose.
    void Reset();
    void Blend(int joint, Channel channel, float value, float weight);

    /// Keeps the pose last shown as the one to fade from.
    void BeginFade();
    /// Moves the objects. Only what some track moves is written: a joint's position, rotation, scale or opacity.
    void Show(float fadeShare);

private:
    static constexpr int kChannels = static_cast<int>(Channel::Opacity) + 1;
    using Values = std::array<float, kChannels>;

    struct Joint {
        std::string name;
        Ref<Transform> transform;
        Ref<CanvasGroup> group;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        /// A bit for each three channels.
        std::bitset<4> moved;
        Values rest;
        Values pose;
        Values fadeFrom;
    };

    std::vector<Joint> joints_;
};

}  // namespace Engine
