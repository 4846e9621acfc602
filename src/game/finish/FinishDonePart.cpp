/*
 * Counts the blocks that reach the end wall and reports each one's bonus to the
 * `FinishLevelController`. The list of counted blocks also decides, when that controller announces
 * the result, whether the particles play.
 */
#include "game/finish/FinishDonePart.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/finish/FinishLevelController.h"
#include "game/helpers/Utils.h"
#include "game/road/Block.h"

void FinishDonePart::OnCreate() {
    finishLevelController_ = Utils::FindComponent<FinishLevelController>();
    finishLevelController_->LastFinishScoreDoneReached.Add(this, &FinishDonePart::AfterFinishReached);
}

void FinishDonePart::OnDestroy() {
    if (finishLevelController_) finishLevelController_->LastFinishScoreDoneReached.RemoveAll(this);
}

void FinishDonePart::OnHit(Collider& other) {
    const Ref<Block> block = other.GetComponent<Block>();
    // Colliders without a `Block` are ignored, and a block that bounces against the wall again is
    // already in the list.
    if (!block || std::ranges::find(countedBlocks_, block) != countedBlocks_.end()) return;
    countedBlocks_.push_back(block);
    finishLevelController_->ReachFinishDone(countBonus);
}

void FinishDonePart::AfterFinishReached(float) {
    if (!countedBlocks_.empty()) finishDoneParticles->Play();
}
