// How the container creates and starts one module, after its dependencies.

#include <algorithm>

#include <fmt/format.h>

#include "core/app/AppContainer.h"

namespace VantorFramework::Core {
namespace {

// A link may lack one of its types; an empty name keeps the messages below printable.
std::string NameOf(const Type* type) {
    return type ? type->Name() : "";
}

std::string CannotResolveDependencies(const ModuleLink& link) {
    return "Cannot resolve dependencies for module " + link.ToString();
}

}  // namespace

// Gives each link one entry, however often it is requested. A new module is set up, registered and
// asked for its dependencies, and `Start` runs once those have settled. There are two promises:
// `result` answers this request, while the entry's `started` serves the modules that depend on it
// and later requests for the same link.
IPromise<Ref<IModule>> AppContainer::CreateModule(const ModuleLink& moduleLink) {
    if (!moduleLink) return ModulePromise::Rejected(Error("Module not found!"));

    const auto result = ModulePromise::Create();
    // A repeated request follows the first one's start, including its failure.
    if (const Entry* registered = HasModule(moduleLink)) {
        registered->started.Done([result, module = registered->created.module] { result.Resolve(module); })
            .Catch([result](const ErrorPtr& error) { result.Reject(error); });
        return result;
    }

    const CreatedModule<> created = moduleFactory_->CreateModule(moduleLink);
    // No entry has been added at this point, so a later request for the link asks the factory
    // again.
    if (!created) {
        const std::string implementation = NameOf(moduleLink.ImplementationType());
        const std::string interface = NameOf(moduleLink.InterfaceType());
        logger_->Log(fmt::format("Cannot create module of type < b >{}</ b > that implements < b >{}</ b >.",
                                 implementation, interface));
        result.Reject(EntryPointNotFoundError(fmt::format(
            "Cannot create module of type <b>{}</b> that implements <b>{}</b>.", implementation, interface)));
        return result;
    }

    ErrorPtr failure;
    // Keeps the first exception and skips the steps after it. The entry is added regardless, so
    // later requests for the link get the same failure and not a second module.
    const auto attempt = [&failure](const auto& step) {
        try {
            if (!failure) step();
        } catch (const std::exception& error) {
            failure = ShareError(error);
        }
    };
    attempt([&] { created->SetUp(*this); });
    // Registered before its dependencies are requested: a dependency that needs this module in
    // turn must find the entry, or the two would create each other without end.
    Entry& entry = modules_.emplace_back(Entry{Promise<>::Create(), created, moduleLink});
    attempt([&] { entry.dependencies = created->GetDependencies(); });
    if (failure) {
        Fail(entry, result, failure);
        return result;
    }

    Promise<>::All(RequestDependencies(entry))
        .Done(Bind([this, &entry, result] { Start(entry, result); }))
        .Catch(Bind([this, &entry, result](const ErrorPtr& error) {
            // A dependency that was there already has failed: the module is handed out, but not started.
            logger_->LogException(*error);
            logger_->LogError(CannotResolveDependencies(entry.link));
            result.Resolve(entry.created.module);
            entry.started.Resolve();
        }));
    return result;
}

// Collects what the module has to wait for. Empty links and circular dependencies are logged and
// left out. Suppose A needs B and B needs A: A is registered and has B created; B finds A
// registered and waiting for B, so it starts without A, and then A can start.
std::vector<IPromise<>> AppContainer::RequestDependencies(const Entry& entry) {
    std::vector<IPromise<>> awaited;
    for (const ModuleLink& dependency : entry.dependencies) {
        std::vector<const Entry*> visited;
        if (!dependency) {
            logger_->Log(fmt::format("Cannot resolve dependency for module: {}. Cannot find dependency!",
                                     entry.link.ToString()));
        } else if (const Entry* registered = HasModule(dependency); !registered) {
            awaited.push_back(CreateDependency(dependency, entry.link));
        } else if (WaitsFor(*registered, entry, visited)) {
            logger_->LogError(fmt::format("Circular dependency detected: {} and {} depend on each other",
                                          NameOf(dependency.ImplementationType()),
                                          NameOf(entry.link.ImplementationType())));
        } else {
            // Unlike a dependency created here, this promise can reject, which takes the caller
            // into its `Catch`.
            awaited.push_back(registered->started);
        }
    }
    return awaited;
}

// Searches depth first for a chain from `entry` to `other`. Only pending modules are followed,
// since a settled one holds nobody up. With A needing B, B needing C and C needing A, C asks about
// A, and the search reaches C by way of B.
bool AppContainer::WaitsFor(const Entry& entry, const Entry& other, std::vector<const Entry*>& visited) {
    // Without this, a loop that does not contain `other` would recurse forever.
    if (std::ranges::count(visited, &entry) > 0) return false;
    visited.push_back(&entry);
    return std::ranges::any_of(entry.dependencies, [&](const ModuleLink& link) {
        const Entry* next = HasModule(link);
        return next == &other || (next && next->started.IsPending() && WaitsFor(*next, other, visited));
    });
}

/// Always resolves: a dependency that is created for a module never stops it.
IPromise<> AppContainer::CreateDependency(const ModuleLink& dependency, const ModuleLink& dependent) {
    const auto settled = Promise<>::Create();
    CreateModule(dependency)
        .Done(Bind([this, settled](const Ref<IModule>& module) {
            // `CreateModule` also resolves with a module it hands out unstarted, so the start is
            // requested here. An error is logged and still settles the promise.
            StartModule(*module)
                .Catch(Bind([this](const ErrorPtr& error) { logger_->LogException(*error); }))
                .Always([settled] { settled.Resolve(); });
        }))
        .Catch(Bind([this, settled, dependency, dependent](const ErrorPtr& error) {
            logger_->LogException(*error);
            logger_->LogError(
                fmt::format("Cannot resolve dependency {} for module {}", dependency.ToString(), dependent.ToString()));
            settled.Resolve();
        }));
    return settled;
}

void AppContainer::Start(Entry& entry, const ModulePromise& result) {
    StartModule(*entry.created.module)
        .Done(Bind([this, &entry, result] {
            IModule& module = *entry.created.module;
            result.ReportProgress(1);
            // The request is answered before `started` resolves, so its listeners come ahead of
            // the modules that depend on this one.
            result.Resolve(module);
            entry.started.Resolve();
            if (debugMode_) logger_->Log(ShortTypeName(typeid(module)) + " initialized");
        }))
        .Catch(Bind([this, &entry, result](const ErrorPtr& error) { Fail(entry, result, error); }));
}

void AppContainer::Fail(Entry& entry, const ModulePromise& result, const ErrorPtr& error) {
    logger_->LogException(*error);
    // Rejects for the modules already waiting and for later requests; the entry itself stays
    // registered.
    entry.started.Reject(error);
    logger_->LogError(CannotResolveDependencies(entry.link));
    result.Reject(error);
}

}  // namespace VantorFramework::Core
