/*
 * Supplies the small animations and fades that the screens attach to their nodes. Endless
 * movements are left to TweenControllerUI, while popping in and guarding taps are components of
 * this file that act when their object is enabled.
 */
#include "content/screens/Effects.h"

#include "engine/animation/Tweens.h"
#include "game/widgets/TweenControllerUI.h"

namespace Content {

using namespace Style;

namespace {

// It drives the node's scale and ends at 1, so give a node that pulses a parent or child to pop
// instead.
class PopIn final : public Component {
public:
    void OnEnable() override {
        GetTransform().SetLocalScale(Vec3(0.6f));
        // Unscaled time lets it play while the game's time is stopped.
        pop_ = ScaleTo(GetTransform(), Vec3(1), 0.3f).SetEase(Ease::Overshoot).Unscaled().Play(*this);
    }
    // A node hidden halfway keeps its scale, which the next showing resets to 0.6.
    void OnDisable() override { pop_.Stop(); }

private:
    TweenHandle pop_;

    DESCRIBE(PopIn, (Component))
};

class TapGuard final : public Component {
public:
    // Sets the state at once, so that no tap gets in before the first frame.
    void OnEnable() override { OnFrame(); }
    void OnFrame() override {
        CanvasGroup& group = *GetComponent<CanvasGroup>();
        // This works in both directions: taps also stop once a fade-out reaches 0.9.
        group.interactable = group.alpha > 0.9f;
    }

private:
    DESCRIBE(TapGuard, (Component))
};

TweenControllerUI& AddLoop(Node node, TweenControllerUI::MoveType type, float seconds) {
    auto& loop = node->Owner().AddComponent<TweenControllerUI>();
    loop.moveType = type;
    loop.moveDuration = seconds;
    loop.moveEase = Ease::InOut;
    return loop;
}

}  // namespace

void AddPulse(Node node, float scale, float seconds) {
    AddLoop(node, TweenControllerUI::MoveType::LoopScale, seconds).targetScale = Vec2(scale);
}

void AddSway(Node node, Vec2 offset, float seconds) {
    // The target is fixed now, so place the node first: from {0, -130}, an offset of {0, 26} gives
    // {0, -104}.
    AddLoop(node, TweenControllerUI::MoveType::LoopMoving, seconds).targetPosition = node->AnchoredPosition() + offset;
}

void AddPopIn(Node node) {
    node->Owner().AddComponent<PopIn>();
}

void Tilt(Node node, float degrees) {
    node->SetLocalEulerAngles({0, 0, degrees});
}

CanvasGroup& AddFade(Node node) {
    return node->Owner().AddComponent<CanvasGroup>();
}

CanvasGroup& AddGuardedFade(Node node) {
    CanvasGroup& group = AddFade(node);
    // The guard looks for the CanvasGroup as soon as it is enabled, so the group must be there
    // before it.
    node->Owner().AddComponent<TapGuard>();
    return group;
}

}  // namespace Content
