#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"

namespace Engine {

class SceneObject;

/// What a track moves. Positions and angles (Euler, in degrees) are added to the object's local rest pose and scales
/// multiply it; `Opacity` is the alpha of its `CanvasGroup`.
enum class Channel { X, Y, Z, AngleX, AngleY, AngleZ, ScaleX, ScaleY, ScaleZ, Opacity };

struct AnimationTrack {
    /// The name of an object below the animator's, or empty for that object itself.
    std::string joint;
    Channel channel = Channel::X;
    /// Over the clip's normalised time, 0 to 1.
    Curve curve;
};

struct AnimationClip {
    float seconds = 1;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    /// Called with the animator's object whenever playing reaches the end.
    std::function<void(SceneObject&)> onEnd;
};

struct AnimationState {
    std::string name;
    AnimationClip clip;
    /// A parameter that multiplies the speed; it counts as 1 until it is set.
    std::string speedParameter;
    /// A trigger that leads here from any state of the layer.
    std::string trigger;
    /// The state to go on to at the clip's end. With none, a clip that does not loop holds its last pose.
    std::string next;
    /// How long the pose from before takes to give way to this state's.
    float fadeSeconds = 0;
};

/// A layer is in one state at a time, at first its first. By its weight, it overrides the layers before it on the
/// channels that this state moves.
struct AnimationLayer {
    std::vector<AnimationState> states;
    float weight = 1;
};

/// What a `StateAnimator` plays. Built by code and shared, so it never changes once in use.
struct AnimationGraph {
    std::vector<AnimationLayer> layers;
};

}  // namespace Engine
