/*
 * Scales the object evenly by the curve's value each frame, then moves the place in the loop on.
 */
#include "ui/widgets/CustomLoopAnimation.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace VantorFramework::Utils::UI {

void CustomLoopAnimation::Pause() {
    GetTransform().SetLocalScale(Vec3(1));
    SetEnabled(false);
}

void CustomLoopAnimation::OnFrame() {
    GetTransform().SetLocalScale(Vec3(curve.Evaluate(time_)));
    time_ += Time::UnscaledDelta() / duration;
    // The overshoot is dropped: 1.03 starts again at 0, not at 0.03.
    if (time_ >= 1) time_ = 0;
}

}  // namespace VantorFramework::Utils::UI
