/*
 * Builds the usual tweens by pairing a getter and a setter for `Tween::Property`. Nothing is read
 * or moved here: the starting value is read when the change first gets its turn in a played tween,
 * and the target is tracked so that its destruction ends the tween.
 */
#include "engine/animation/Tweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Tween SlideAlong(RectTransform& rect, int axis, float to, float seconds) {
    const auto get = [axis](const RectTransform& target) { return target.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& target, float value) {
        // The other axis is read afresh at every step, so slides along x and y can run side by
        // side with their own timing.
        Vec2 position = target.AnchoredPosition();
        position[axis] = value;
        target.SetAnchoredPosition(position);
    };
    return Tween::Property(rect, get, set, to, seconds);
}

}  // namespace

Tween MoveTo(Transform& transform, Vec3 position, float seconds) {
    return Tween::Property(transform, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween ScaleTo(Transform& transform, Vec3 localScale, float seconds) {
    return Tween::Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, localScale, seconds);
}

Tween SlideTo(RectTransform& rect, Vec2 position, float seconds) {
    return Tween::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                           seconds);
}

Tween SlideToX(RectTransform& rect, float x, float seconds) {
    return SlideAlong(rect, 0, x, seconds);
}

Tween SlideToY(RectTransform& rect, float y, float seconds) {
    return SlideAlong(rect, 1, y, seconds);
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
    // A pointer to a field can be invoked to read it but not to assign a value, hence the lambda.
    const auto set = [](CanvasGroup& target, float value) { target.alpha = value; };
    return Tween::Property(group, &CanvasGroup::alpha, set, alpha, seconds);
}

}  // namespace Engine
