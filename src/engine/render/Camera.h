#pragma once

#include "engine/math/Math.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A perspective view along its transform's forward axis, filling the screen.
class Camera final : public Component {
public:
    /// The running camera, which the world is drawn with; of two, the newer. Empty when there is none.
    static Ref<Camera> Main();

    /// The screen's width over its height.
    float Aspect() const;

    /// Screen pixels from the bottom left, with z the distance in front of the camera: negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    WorldView View(const Sky& sky = {}, const Fog& fog = {}) const;

    void OnEnable() override;
    void OnDisable() override;

    /// From the top of the screen to the bottom, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 300;

    DESCRIBE(Camera, (Component), fieldOfView, nearClip, farClip)
};

}  // namespace Engine
