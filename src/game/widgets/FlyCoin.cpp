/*
 * Picks a path at creation, then moves the coin from point to point, a step each frame.
 */
#include "game/widgets/FlyCoin.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

void FlyCoin::OnCreate() {
    rect_ = RectTransform::Of(Owner());
    if (Random::Range(0, 100) <= 32) {
        flyingPoints_ = FlyingPoints1;
    } else {
        flyingPoints_ = Random::Range(0, 100) < 66 ? FlyingPoints2 : FlyingPoints3;
    }
}

void FlyCoin::OnFrame() {
    const Vec2 position = rect_->AnchoredPosition();
    const Vec2 target = flyingPoints_.at(flyingPointTargetId_)->AnchoredPosition();
    const float distance = glm::distance(position, target);
    const float step = movingSpeed * Time::Delta();
    // A step that would overshoot lands on the point instead: at 60 frames a second a step is 10,
    // so with 8 left the coin takes the target's position.
    rect_->SetAnchoredPosition(step < distance ? Lerp(position, target, step / distance) : target);
    if (distance < distanceToChangeTargetMoving && ++flyingPointTargetId_ == flyingPoints_.size()) Destroy(Owner());
}
