/*
 * Finds the controller on the parent at creation and forwards each contact to it unfiltered.
 */
#include "game/runner/PlayerDearTrigger.h"

#include "game/runner/PlayerMoveController.h"

void PlayerDearTrigger::OnCreate() {
    controller_ = Ref(Owner().Parent())->GetComponent<PlayerMoveController>();
}

void PlayerDearTrigger::OnEnter(Collider& other) {
    controller_->PossibleDeadTrigger(other);
}
