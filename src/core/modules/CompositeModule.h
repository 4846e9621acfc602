#pragma once

#include <vector>

#include "core/modules/BehaviourModule.h"

namespace VantorFramework::Core {

/// A module that starts the modules on its own object and below it, one after another, skipping those that fail.
/// The app does not know of them.
class CompositeModule : public BehaviourModule {
public:
    template <class T>
    Ref<T> GetSubmodule() const {
        const auto found = GetSubmodules<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<Ref<T>> GetSubmodules() const {
        std::vector<Ref<T>> found;
        for (const Ref<IModule>& module : subModules_) {
            if (T* match = dynamic_cast<T*>(module.Get())) found.emplace_back(match);
        }
        return found;
    }

protected:
    CompositeModule() = default;

    void OnSetUp(IApp& app) override;
    IPromise<> GetInitPromise() override;
    virtual void OnSubModuleInitialized(IModule&) {}

private:
    void StartFrom(std::size_t index, const Promise<>& started);

    std::vector<Ref<IModule>> subModules_;

    DESCRIBE(CompositeModule, (BehaviourModule))
};

}  // namespace VantorFramework::Core
