#pragma once

#include "core/modules/IModule.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace VantorFramework::Core {

/// A click target in the 2D world. Points are in world space.
class IPhysics2DClick {
public:
    virtual ~IPhysics2DClick() = default;

    virtual bool IsPointerDown() const = 0;
    virtual void SetIsPointerDown(bool isPointerDown) = 0;
    virtual void OnClick(Vec3 point) = 0;
    virtual void OnPointerDown(Vec3 point) = 0;
    virtual void OnPointerUp(Vec3 point) = 0;
    virtual SceneObject& Object() const = 0;

    DESCRIBE(IPhysics2DClick, ())
};

/// Pointer events for click targets in the 2D world. Optional: callers check that the app has one.
class IEventManager : public virtual IModule {
public:
    virtual bool IsPointerHandledByUI() const = 0;

    /// The target gets clicks, presses and releases for as long as it lives.
    virtual void Register(IPhysics2DClick& physics2DClick) = 0;

    /// Whether a registered target took the current click.
    virtual bool IsPhysics2DClicked() = 0;

    DESCRIBE(IEventManager, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
