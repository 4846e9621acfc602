#pragma once

#include "base/lifetime/Ref.h"
#include "core/modules/IModule.h"

namespace Engine {
class Camera;
}

namespace VantorFramework::Core {

/// Locks and releases the main camera.
class ICameraController : public virtual IModule {
public:
    virtual void Release() = 0;
    virtual void Lock() = 0;
    virtual Ref<Camera> Main() const = 0;

    DESCRIBE(ICameraController, (IModule))
};

}  // namespace VantorFramework::Core
