/*
 * Lights a finish segment once and scores it. OnCreate finds the finish controller, OnStart shows
 * the unlit look and subscribes to the result, the first block to enter sets the controller's
 * running multiplier, and a segment whose score equals the final one plays its closing effect.
 */
#include "game/finish/FinishPart.h"

#include <cmath>
#include <utility>

#include "base/text/Format.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/Collider.h"
#include "game/finish/FinishLevelController.h"
#include "game/helpers/Utils.h"
#include "game/road/Block.h"

void FinishPart::OnCreate() {
    finishLevelController_ = Utils::FindComponent<FinishLevelController>();
}

void FinishPart::OnStart() {
    Show();
    finishLevelController_->LastFinishScoreDoneReached.Add(this, &FinishPart::AfterFinishReached);
}

void FinishPart::OnDestroy() {
    if (finishLevelController_) finishLevelController_->LastFinishScoreDoneReached.RemoveAll(this);
}

void FinishPart::SetScore(float newScore) {
    score_ = newScore;
    for (const Ref<SceneObject>& label : {standObjectText, floorObjectText}) {
        Ref(label->GetComponent<Text>())->SetText(Format("x{0:F2}", score_));
    }
}

void FinishPart::OnEnter(Collider& other) {
    // The block test comes first, so another collider cannot use up the one-time flag.
    if (!other.GetComponent<Block>() || std::exchange(isAchieved_, true)) return;
    finishLevelController_->SetMaxFinishScore(score_);
    Show();
    for (const Ref<ParticleSystem>& effect : particles) effect->Play();
}

void FinishPart::Show() {
    standObjectText->SetActive(!isAchieved_);
    floorObjectText->SetActive(isAchieved_);
    opacityPanel->SetActive(!isAchieved_);
    renderer->SetColor(MeshRenderer::kBaseColor, isAchieved_ ? activeColor : disableColor);
}

void FinishPart::AfterFinishReached(float maxScore) {
    // The tolerance is relative: a score of 2 matches within 0.000002, while 0 matches only 0.
    if (std::abs(maxScore - score_) <= 1e-6f * std::abs(score_)) finishDoneParticle->Play();
}
