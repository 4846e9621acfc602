/*
 * Puts the core's types, the dispatcher and a filled promise pool in place, in that order, before
 * any boot code runs.
 */
#include "core/Startup.h"

#include "base/types/TypeRegistry.h"
#include "core/app/BootConfig.h"
#include "core/async/Dispatcher.h"
#include "core/modules/Module.h"
#include "core/services/ServiceTypes.h"

namespace VantorFramework::Core {

void StartFramework() {
    TypeRegistry::Add<IModule, DummyModule, ModuleConfig, BootConfig>(kCoreLibrary);
    RegisterServiceTypes(kCoreLibrary);
    Dispatcher::Initialize();
    PromisePoolOf<void>().Fill();
}

}  // namespace VantorFramework::Core
