#include "core/modules/CompositeModule.h"

#include "engine/runtime/Guarded.h"

namespace VantorFramework::Core {

void CompositeModule::OnSetUp(IApp& app) {
    subModules_.clear();
    for (IModule* module : Owner().GetComponentsInChildren<IModule>()) {
        if (module != this) subModules_.emplace_back(module);
    }
    for (const Ref<IModule>& module : subModules_) module->SetUp(app);
}

IPromise<> CompositeModule::GetInitPromise() {
    const auto started = Promise<>::Create();
    StartFrom(0, started);
    return started;
}

void CompositeModule::StartFrom(std::size_t index, const Promise<>& started) {
    if (index >= subModules_.size()) return started.Resolve();
    const Ref<IModule> module = subModules_[index];
    if (!module) return StartFrom(index + 1, started);

    // An error that left the hook would end the chain, and the app would wait for it for ever.
    StartModule(*module)
        .Done(Bind([this, module] { Guarded(typeid(*this), [&] { OnSubModuleInitialized(*module); }); }))
        .Always(Bind([this, index, started] { StartFrom(index + 1, started); }));
}

}  // namespace VantorFramework::Core
