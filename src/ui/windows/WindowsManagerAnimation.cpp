/*
 * Animates groups of windows by moving them into a container of their canvas, scaling and fading
 * that container frame by frame, and moving them back. StartAnimation keeps a copy of the list and
 * starts the routine, which calls BeginAnimation, plays the curves and ends with FinishAnimation.
 * The running flag of each kind holds the action queue back meanwhile. A hide and a show have
 * separate state, so both can run at once when one full-screen window replaces another.
 */
#include "engine/runtime/Guarded.h"
#include "engine/runtime/Time.h"
#include "ui/windows/WindowsManager.h"

namespace VantorFramework::Windows {
namespace {

/// One window's error must not leave the others in mid-air and the queue shut.
void CallHook(Window& window, void (Window::*hook)()) {
    Guarded(typeid(window), [&] { (window.*hook)(); });
}

// Keeping the world position would carry the old parent's scale into the child's own, so the scale
// is set back to 1.
void MoveUnder(Transform* parent, Transform& child) {
    child.SetParent(parent, Keep::World);
    child.SetLocalScale(Vec3(1));
}

const RootCanvas::Container& ContainerOf(RootCanvas& canvas, bool show) {
    return show ? canvas.ShowContainer() : canvas.HideContainer();
}

}  // namespace

void WindowsManager::StartAnimation(Animation& animation, const WindowList& windows) {
    if (windows.empty()) return;
    if (animation.running) throw InvalidOperationError("Windows are being animated already");
    // Callers pass windowBuffer_, which the next TopLevel or Only overwrites while this animation
    // may still be running.
    animation.windows = windows;
    StartRoutine(AnimationRoutine(FindCanvas(windows.front()->GetCanvasType()), &animation));
}

Routine WindowsManager::AnimationRoutine(Ref<RootCanvas> canvas, Animation* animation) {
    animation->running = true;
    const RootCanvas::Container container = ContainerOf(*canvas, animation->show);
    const TopBarMove move = BeginAnimation(*canvas, *animation);
    // The duration is tested first, so 0 skips the division below. With 0.5 seconds and frames of
    // 0.15, t takes 0, 0.3, 0.6 and 0.9, and 1.2 ends the loop; a hide evaluates 1, 0.7, 0.4 and
    // 0.1.
    for (float t = 0; animationDuration > 0 && t <= 1;) {
        const float progress = animation->show ? t : 1 - t;
        container.rectTransform->SetLocalScale(Vec3(animationScaleCurve.Evaluate(progress)));
        container.canvasGroup->alpha = animationAlphaCurve.Evaluate(progress);
        t += Time::UnscaledDelta() / animationDuration;
        co_yield NextFrame{};
    }
    // The last frame stops short of the curve's end, and the windows keep their world position as they leave.
    container.rectTransform->SetLocalScale(Vec3(1));
    FinishAnimation(*canvas, *animation, move);
    // Cleared last, so requests made by the finishing hooks wait in the queue.
    animation->running = false;
}

WindowsManager::TopBarMove WindowsManager::BeginAnimation(RootCanvas& canvas, const Animation& animation) {
    RectTransform& container = *ContainerOf(canvas, animation.show).rectTransform;
    container.SetLocalScale(Vec3(1));
    container.SetAsLastSibling();
    // A single window scales around its own position, a group around the container's local origin.
    // The container is placed before the windows enter it, since they keep their world position.
    if (animation.windows.size() == 1) {
        container.SetPosition(animation.windows.front()->GetTransform().Position());
    } else {
        container.SetLocalPosition({});
    }

    TopBarMove move = TopBarMove::None;
    for (const Ref<Window>& window : animation.windows) {
        if (animation.show) {
            window->SetShown();
            CallHook(*window, &Window::OnStartShowing);
            // The first window that moves the bar settles its direction for the whole group.
            if (move == TopBarMove::None) move = MoveTopBarFor(*window, canvas);
        } else {
            CallHook(*window, &Window::OnStartHiding);
            // A window with another show still queued is coming back, so it is not told that it
            // leaves.
            if (window->showsWaiting_ == 0) window->OnLeaving();
        }
        MoveUnder(&container, window->GetTransform());
    }
    return move;
}

void WindowsManager::FinishAnimation(RootCanvas& canvas, const Animation& animation, TopBarMove move) {
    for (const Ref<Window>& window : animation.windows) {
        MoveUnder(&canvas.GetRectTransform(), window->GetTransform());
        if (!animation.show) {
            CallHook(*window, &Window::SetHidden);
            CallHook(*window, &Window::OnHidden);
            continue;
        }
        CallHook(*window, &Window::OnShown);
        if (move == TopBarMove::Out) SetTopBarShown(false);
        // The exchange clears the move, so the bar goes home once, after the first window's
        // OnShown.
        if (std::exchange(move, TopBarMove::None) != TopBarMove::None) ResetTopBarPos();
    }
}

WindowsManager::TopBarMove WindowsManager::MoveTopBarFor(const Window& window, RootCanvas& canvas) {
    if (!topBar_ || !window.isFullScreen || window.ShowTopBar() == topBar_->IsShown()) return TopBarMove::None;
    if (!window.ShowTopBar()) {
        topBar_->GetRectTransform().SetParent(canvas.HideContainer().rectTransform.Get(), Keep::World);
        // The bar still counts as shown while it travels with the hide container; FinishAnimation
        // switches it off.
        return TopBarMove::Out;
    }
    topBar_->SetIsShown(true);
    MoveUnder(canvas.ShowContainer().rectTransform.Get(), topBar_->GetRectTransform());
    return TopBarMove::In;
}

void WindowsManager::ResetTopBarPos() {
    if (!topBar_) return;
    MoveUnder(topBarParent_.Get(), topBar_->GetRectTransform());
    topBar_->GetRectTransform().SetLocalPosition(topBarStartPos_);
}

}  // namespace VantorFramework::Windows
