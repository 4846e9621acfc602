#include "core/Startup.h"

#include "base/types/TypeRegistry.h"
#include "core/async/Dispatcher.h"
#include "core/modules/IModule.h"
#include "core/modules/ModuleConfig.h"

namespace VantorFramework::Core {

void StartFramework() {
    TypeRegistry::Add<IModule, ModuleConfig>(kCoreLibrary);
    Dispatcher::Initialize();
    PromisePoolOf<void>().Fill();
}

}  // namespace VantorFramework::Core
