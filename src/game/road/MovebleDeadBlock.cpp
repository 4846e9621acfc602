/*
 * Chains a tween out and a tween back into one endless loop, with both ends fixed at the start.
 */
#include "game/road/MovebleDeadBlock.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Transform.h"

void MovebleDeadBlock::OnStart() {
    Transform& transform = GetTransform();
    const Vec3 moveStart = transform.Position();
    const Vec3 moveFinish = moveStart - moveOffset;
    MoveTo(transform, moveFinish, moveTime).Then(MoveTo(transform, moveStart, moveTime)).Loop().Play(*this);
}
