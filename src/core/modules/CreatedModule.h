#pragma once

#include <memory>

#include "base/types/TypeName.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// `module` as a `T`: null for null, and `InvalidCastError` for a module that is something else.
template <class T>
T* CastModule(IModule* module) {
    T* cast = dynamic_cast<T*>(module);
    if (module && !cast)
        throw InvalidCastError(ShortTypeName(typeid(*module)) + " is not a " + ShortTypeName(typeid(T)));
    return cast;
}

/// What a factory hands out. It keeps a plain module alive; a scene-component module belongs to the scene.
template <class T = IModule>
struct CreatedModule {
    Ref<T> module;
    std::shared_ptr<IModule> owner;

    explicit operator bool() const { return static_cast<bool>(module); }
    T* operator->() const { return &*module; }

    template <class Other>
    CreatedModule<Other> As() const {
        return {CastModule<Other>(module.Get()), owner};
    }
};

}  // namespace VantorFramework::Core
