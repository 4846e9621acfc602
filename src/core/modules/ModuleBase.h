#pragma once

#include <memory>
#include <vector>

#include "core/app/IApp.h"
#include "core/modules/IModule.h"
#include "core/modules/ModuleConfig.h"

namespace VantorFramework::Core {

/// The life that `Module` and `BehaviourModule` share. Main thread only.
class ModuleBase : public virtual IModule {
public:
    /// Raises `NullReferenceError` before `SetUp`, and once the app is unloaded.
    IApp& App() const { return *app_; }
    void SetApp(IApp& app) { app_ = app; }

    bool Initialized() const { return initPromise_ && initPromise_.CurrentState() == PromiseState::Resolved; }
    /// Holds no promise before `Init`.
    IPromise<> InitPromise() const { return initPromise_; }

    /// Null when the module has no configuration, or one of another class.
    template <class Config>
    std::shared_ptr<Config> GetModuleConfig() const {
        return std::dynamic_pointer_cast<Config>(configLink_.Value());
    }
    void SetConfig(ModuleConfigLink configLink) { configLink_ = std::move(configLink); }

    void SetUp(IApp& app) final;
    IPromise<> Init() final;
    std::vector<ModuleLink> GetDependencies() override;

protected:
    virtual void OnSetUp(IApp&) {}

    /// The module's own start. Its dependencies have started, or failed, by then.
    virtual IPromise<> GetInitPromise() { return Promise<>::Resolved(); }

    /// Runs once, after a start that succeeded.
    virtual void OnInit() {}

private:
    IPromise<> initPromise_;
    Ref<IApp> app_;
    ModuleConfigLink configLink_;

    DESCRIBE(ModuleBase, (IModule))
};

}  // namespace VantorFramework::Core
