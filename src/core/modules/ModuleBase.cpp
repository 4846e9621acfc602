#include "core/modules/ModuleBase.h"

#include "core/modules/Module.h"
#include "engine/runtime/Guarded.h"

namespace VantorFramework::Core {

void ModuleBase::SetUp(IApp& app) {
    SetApp(app);
    OnSetUp(app);
}

IPromise<> ModuleBase::Init() {
    if (initPromise_) return initPromise_;
    initPromise_ = GetInitPromise();
    // Whether the start is over already or not: an error here would stop the callbacks behind this one, or leave the
    // container's request, and with them the app's start-up.
    initPromise_.Done([self = Ref<ModuleBase>(this)] {
        if (ModuleBase* module = self.Get()) Guarded(typeid(*module), [module] { module->OnInit(); });
    });
    return initPromise_;
}

std::vector<ModuleLink> ModuleBase::GetDependencies() {
    std::vector<ModuleLink> links;
    for (const Type* type : Module::GetDependenciesForType(ObjectView::Of(*this).type)) {
        links.push_back(App().GetModuleLink(*type));
    }
    return links;
}

}  // namespace VantorFramework::Core
