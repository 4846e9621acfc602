/*
 * Finds modules through the manifest's own described fields: it gathers the links that have an
 * implementation, matches them to an interface by attribute, and creates what a link names. The
 * fields are read anew at each query, so no list can go stale.
 */
#include "core/modules/BaseModuleManifest.h"

#include <fmt/format.h>

#include "engine/runtime/Log.h"

namespace VantorFramework::Core {

CreatedModule<> BaseModuleManifest::CreateModule(const ModuleLink& moduleLink) {
    // The link itself is tried first and the runtime factory second; the error is logged only when
    // both come back empty.
    if (auto module = moduleLink.CreateModule()) return module;
    if (auto module = runtimeModuleFactory_.CreateModule(moduleLink)) return module;
    Log::Error(
        fmt::format("Cannot find any implementation of type <b>{}</b>!", moduleLink ? moduleLink.ToString() : ""));
    return {};
}

std::vector<ModuleLink> BaseModuleManifest::GetModuleLinks() {
    std::vector<ModuleLink> links;
    // These links are copies, so moving them out leaves the manifest's fields intact.
    for (auto& [link, field] : GetModuleFields()) links.push_back(std::move(link));
    return links;
}

std::vector<std::pair<ModuleLink, const Field*>> BaseModuleManifest::GetModuleFields() {
    const ObjectView self = ObjectView::Of(*this);
    std::vector<std::pair<ModuleLink, const Field*>> listed;
    for (const Field& field : self.type->OwnFields()) {
        // Null for a field that is not a `ModuleLink`, which is then passed over.
        const auto* link = field.type().Upcast<ModuleLink>(field.locate(self.address));
        if (link && link->HasImplementation()) listed.emplace_back(*link, &field);
    }
    return listed;
}

ModuleLink BaseModuleManifest::FindModuleLink(const Type& interfaceType) {
    for (const auto& [link, field] : GetModuleFields()) {
        const auto* filter = ObjectView::Of(*this).type->FieldAttribute<LinkInterfaceFilterAttribute>(field->name);
        // Types are compared by address, and the first match in field order wins.
        if (filter && filter->interfaceType == &interfaceType) return link;
    }
    return {};
}

}  // namespace VantorFramework::Core
