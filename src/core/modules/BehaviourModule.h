#pragma once

#include "core/modules/ModuleBase.h"
#include "engine/scene/Transform.h"

namespace VantorFramework::Core {

/// The base of a module that is a scene component. It lives on an object of its own, which survives scene loads.
class BehaviourModule : public Component, public ModuleBase {
public:
    void Unload() override { Destroy(Owner()); }

protected:
    BehaviourModule() = default;

    DESCRIBE(BehaviourModule, (Component, ModuleBase))
};

}  // namespace VantorFramework::Core
