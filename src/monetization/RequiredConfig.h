#pragma once

#include <memory>

#include "base/types/TypeName.h"
#include "core/modules/ModuleBase.h"

namespace VantorFramework {

/// The configuration of a module that cannot do without it. Raises `NullReferenceError` when it has none.
template <class Config>
std::shared_ptr<Config> RequiredConfig(const ModuleBase& module) {
    if (auto config = module.GetModuleConfig<Config>()) return config;
    throw NullReferenceError(ShortTypeName(typeid(module)) + " has no " + ShortTypeName(typeid(Config)));
}

}  // namespace VantorFramework
