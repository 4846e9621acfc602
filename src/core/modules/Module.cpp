/*
 * Reads what a module class declares about itself, constructs plain modules from their type and
 * gates their log output. Both dependency queries share one attribute lookup.
 */
#include "core/modules/Module.h"

#include "base/types/TypeName.h"
#include "engine/runtime/Log.h"

namespace VantorFramework::Core {
namespace {

template <class Attribute>
std::vector<const Type*> DeclaredModules(const Type* type) {
    const Attribute* attribute = type ? type->Attribute<Attribute>() : nullptr;
    return attribute ? attribute->dependencies : std::vector<const Type*>();
}

}  // namespace

std::vector<const Type*> Module::GetDependenciesForType(const Type* type) {
    return DeclaredModules<DependsOnModulesAttribute>(type);
}

std::vector<const Type*> Module::GetOtherUsedModules(const Type* type) {
    return DeclaredModules<UsesModuleAttribute>(type);
}

std::shared_ptr<IModule> Module::Construct(const Type& type, const ModuleConfigLink* configLink) {
    // The link-taking constructor is considered only when there is a link to pass; `construct`
    // stays null for a class that has no such constructor.
    const auto* configuring = configLink ? type.Attribute<ConfiguringConstructor>() : nullptr;
    const std::shared_ptr<IModule> module =
        configuring && configuring->construct ? configuring->construct(*configLink) : type.New<IModule>();
    // This also runs for a module whose constructor already took the link. One not built on
    // `ModuleBase`, such as a `DummyModule`, gets no configuration.
    if (auto* base = dynamic_cast<ModuleBase*>(module.get()); base && configLink) base->SetConfig(*configLink);
    return module;
}

bool Module::LogsEnabled() const {
    const auto config = GetModuleConfig<ModuleConfig>();
    // A configuration has the last word: if its flag is false, `EnableDebugLog` is not asked.
    return config ? config->enableDebugLog : EnableDebugLog();
}

void Module::Log(std::string_view text) const {
    // Name lookup before `::` ignores functions, so `Log` here is the logger and not this method.
    if (LogsEnabled()) Log::Info(text);
}

void Module::LogWarning(std::string_view text) const {
    if (LogsEnabled()) Log::Warning(text);
}

void Module::LogError(std::string_view text) const {
    if (LogsEnabled()) Log::Error(text);
}

IPromise<> DummyModule::Init() {
    // `typeid` on the object names the derived class. The start still succeeds, so whatever waits
    // for it can go on.
    Log::Warning("Module " + ShortTypeName(typeid(*this)) + " not implemented!");
    return Promise<>::Resolved();
}

}  // namespace VantorFramework::Core
