/*
 * A routine begun at the start waits for the bonus, slides the block to one side and ends, so a
 * later bonus does not move it again.
 */
#include "game/road/StaticDeadBlock.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "game/runner/PlayerMoveController.h"
#include "game/stack/CollectBoard.h"

namespace {

constexpr float kDodgeDistance = 14;

}  // namespace

void StaticDeadBlock::OnStart() {
    player_ = Ref(Scenes::FindByTag(Tags::kPlayer))->GetComponent<PlayerMoveController>();
    startPos_ = GetTransform().LocalPosition();
    StartRoutine(Dodge());
}

bool StaticDeadBlock::IsBonusNear() const {
    return player_->CollectBoard().IsBonusBatteryActive() &&
           glm::distance(GetTransform().Position(), player_->GetTransform().Position()) < kDodgeDistance;
}

Routine StaticDeadBlock::Dodge() {
    // The wait comes before the test, so the block stands for at least half a second.
    do {
        co_yield WaitSeconds{0.5f};
    } while (!IsBonusNear());

    isMoved_ = true;
    Transform& transform = GetTransform();
    const Vec3 target = startPos_ + Vec3(0, 0, Random::Range(0, 100) < 50 ? movingLength : -movingLength);
    // Each step covers a share of what is left, a tenth at 60 frames a second, so the block nears
    // the target ever more slowly. The loop ends within 0.3 of it.
    while (glm::distance(transform.LocalPosition(), target) > 0.3f) {
        transform.SetLocalPosition(Lerp(transform.LocalPosition(), target, Time::Delta() * 6));
        co_yield WaitSeconds{0.02f};
    }
}
