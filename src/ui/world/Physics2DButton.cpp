/*
 * Turns pointer calls from the event module into a bounce and an onClick event. AddListener puts
 * off the registration until the modules are initialized, and remembers the ids it hands out so
 * that the removal methods touch only those.
 */
#include "ui/world/Physics2DButton.h"

#include <utility>

#include "core/app/App.h"
#include "engine/runtime/Log.h"
#include "ui/widgets/BounceAnimation.h"

namespace VantorFramework::Utils {

void Physics2DButton::OnCreate() {
    bounce_ = GetComponent<UI::BounceAnimation>();
}

HandlerId Physics2DButton::AddListener(std::function<void()> action) {
    // The exchange lets the first call through and stops later ones from registering the button
    // again.
    if (!std::exchange(registered_, true)) {
        App<>::WaitForState(AppState::ModulesInitialized, Bind(&Physics2DButton::Register));
    }
    return listeners_.emplace_back(onClick.Add(std::move(action)));
}

void Physics2DButton::RemoveListener(HandlerId listener) {
    if (std::erase(listeners_, listener) > 0) onClick.Remove(listener);
}

void Physics2DButton::RemoveAllListeners() {
    for (const HandlerId listener : std::exchange(listeners_, {})) onClick.Remove(listener);
}

void Physics2DButton::Register() {
    const Ref<IEventManager> events = App<>::Core()->GetModule<IEventManager>();
    if (!events) return Log::Error("Physics2DButton requires IEventManager module!");
    events->Register(*this);
}

void Physics2DButton::OnPointerDown(Vec3) {
    if (interactable_ && bounce_) bounce_->Click();
}

void Physics2DButton::OnClick(Vec3 point) {
    if (!interactable_) return;
    onClick.Raise();
    // The release also follows a click. It ignores interactable_, so a bounce that began before
    // the button was disabled still ends.
    OnPointerUp(point);
}

void Physics2DButton::OnPointerUp(Vec3) {
    if (bounce_) bounce_->Release();
}

}  // namespace VantorFramework::Utils
