/*
 * Builds one looping tween at the start, from the rectangle's current position or scale to the
 * target and back.
 */
#include "game/widgets/TweenControllerUI.h"

#include "engine/animation/Tweens.h"

void TweenControllerUI::OnStart() {
    RectTransform& rect = RectTransform::Of(Owner());
    const auto loop = [this](Tween there, const Tween& back) { there.Then(back).SetEase(moveEase).Loop().Play(*this); };

    if (moveType == MoveType::LoopMoving) {
        const Vec2 start = rect.AnchoredPosition();
        // The target becomes the start itself, so the loop still plays but the rectangle stays in
        // place.
        if (targetPosition == Vec2()) targetPosition = start;
        loop(SlideTo(rect, targetPosition, moveDuration), SlideTo(rect, start, moveDuration));
    } else {
        const Vec3 start = rect.LocalScale();
        if (targetScale == Vec2()) targetScale = Vec2(start);
        loop(ScaleTo(rect, Vec3(targetScale, 0), moveDuration), ScaleTo(rect, start, moveDuration));
    }
}
