#pragma once

#include <functional>
#include <vector>

#include "core/services/device/IEventManager.h"
#include "engine/scene/Component.h"

namespace VantorFramework::Utils {

namespace UI {
class BounceAnimation;
}

/// A button in the 2D world. The app's `IEventManager` drives it; without one it logs an error and stays inert.
class Physics2DButton final : public Component, public IPhysics2DClick {
public:
    /// For listeners that a template binds.
    Event<> onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// The first listener also has the button register with the event module, once the app is ready.
    HandlerId AddListener(std::function<void()> action);
    void RemoveListener(HandlerId listener);
    /// Leaves those of the template.
    void RemoveAllListeners();

    bool IsPointerDown() const override { return isPointerDown_; }
    void SetIsPointerDown(bool isPointerDown) override { isPointerDown_ = isPointerDown; }
    void OnClick(Vec3 point) override;
    void OnPointerDown(Vec3 point) override;
    void OnPointerUp(Vec3 point) override;
    SceneObject& Object() const override { return Owner(); }

    void OnCreate() override;

private:
    void Register();

    bool interactable_ = true;
    Ref<UI::BounceAnimation> bounce_;
    std::vector<HandlerId> listeners_;
    bool registered_ = false;
    bool isPointerDown_ = false;

    DESCRIBE(Physics2DButton, (Component, IPhysics2DClick), onClick)
};

}  // namespace VantorFramework::Utils
