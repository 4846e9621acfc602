#pragma once

#include <string>
#include <vector>

#include "base/types/TypeOf.h"
#include "core/Framework.h"

/// What a module class says of itself: `ATTRIBUTES(DependsOn<ITimer, ISerializator>(), Configurable<MyConfig>())`.
namespace VantorFramework::Core {

/// The app creates and starts the modules of these interfaces first.
struct DependsOnModulesAttribute {
    std::vector<const Type*> dependencies;
};

template <class... Interfaces>
DependsOnModulesAttribute DependsOn() {
    return {{&TypeOf<Interfaces>()...}};
}

/// The module is given the configuration link of its module link when it is created.
struct ConfigurableAttribute {
    const Type* configType;
};

template <class Config>
ConfigurableAttribute Configurable() {
    return {&TypeOf<Config>()};
}

// The rest only describe: start-up does not consult them.

/// The default implementation of its interface.
struct DefaultModuleAttribute {};

/// Modules that are used without being needed first.
struct UsesModuleAttribute {
    std::vector<const Type*> dependencies;
};

/// The module takes no template of its own.
struct DisallowCustomModuleBehavioursAttribute {};

struct ModuleGroupAttribute {
    std::string GroupId;
};

}  // namespace VantorFramework::Core
