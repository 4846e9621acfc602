/*
 * Drifts the rectangle right at `Speed` and, the frame after it passes `EndOffsetX`, puts it back
 * where it started.
 */
#include "game/widgets/EasyMove.h"

#include "engine/runtime/Time.h"

void EasyMove::OnStart() {
    rect_ = RectTransform::Of(Owner());
    startPosition_ = rect_->AnchoredPosition();
}

void EasyMove::OnFrame() {
    const Vec2 position = rect_->AnchoredPosition();
    const bool arrived = position.x > startPosition_.x + EndOffsetX;
    rect_->SetAnchoredPosition(arrived ? startPosition_ : position + Vec2(Speed * Time::Delta(), 0));
}
