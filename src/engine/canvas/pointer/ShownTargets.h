#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// What stopped the pointer where in each recent picture, kept for as long as an action made against that picture may
/// still be waiting: a press goes only to what the player saw, not to what a window that has closed since was hiding.
/// Owned by the `CanvasSystem`; main thread only.
class ShownTargets {
public:
    /// Notes what the canvases show in `picture`, just drawn, and forgets every earlier picture that is not `wanted`.
    void Record(std::int64_t picture, const std::function<bool(std::int64_t picture)>& wanted);

    /// The front-most object that stopped the pointer at `screenPoint` in `picture`, or null: for nothing there, or for
    /// a picture not recorded. While the app is paused only the phone's own surface counts. Only for comparing: the
    /// object may be gone.
    const SceneObject* At(std::int64_t picture, Vec2 screenPoint) const;

private:
    /// One object that stopped the pointer, as it was placed then.
    struct Target {
        const SceneObject* object;
        Rect screenRect;
        Rect localRect;
        Mat4 toScreen;
        std::optional<Rect> clip;
        bool onPhone;
    };
    struct Picture {
        std::int64_t number;
        /// From back to front.
        std::vector<Target> targets;
    };

    std::deque<Picture> pictures_;
    /// Lists of forgotten pictures, for their memory.
    std::vector<std::vector<Target>> spare_;
};

}  // namespace Engine
