#pragma once

#include "core/links/AssetLinks.h"
#include "core/services/device/ISoundManager.h"
#include "engine/scene/Transform.h"

namespace VantorFramework::Utils::UI {

/// Shrinks its object while it is pressed. The app's routine runner moves it, so the release also ends on an object
/// that the tap has switched off; with no app, it stays still.
class BounceAnimation final : public Component {
public:
    /// In unscaled seconds.
    float animationDuration = 0.15f;
    /// The pressed scale, as a fraction of the scale it was created with.
    float scaleDownPercent = 0.9f;
    /// Optional. It takes a sound module.
    AudioClipLink clickSound;

    void Click();
    /// Does nothing without a `Click` before it.
    void Release();

    void OnCreate() override { startScale_ = GetTransform().LocalScale(); }

private:
    void Begin(bool press);
    static Routine Animate(Ref<BounceAnimation> self, bool press);

    RoutineHandle currentAnimation_;
    bool clicked_ = false;
    Vec3 startScale_{1};
    Ref<ISoundManager> soundManager_;

    DESCRIBE(BounceAnimation, (Component), animationDuration, scaleDownPercent, clickSound)
};

}  // namespace VantorFramework::Utils::UI
