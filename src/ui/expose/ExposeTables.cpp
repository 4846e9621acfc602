/*
 * Builds the name and extension lookups in a single pass over the registered types, on the first
 * call of Get. Types registered later are in neither lookup.
 */
#include "ui/expose/ExposeTables.h"

#include <algorithm>

#include "base/reflection/Reflection.h"

namespace VantorFramework::Utils {

using namespace Base;

const ExposeTables& ExposeTables::Get() {
    static const ExposeTables tables;
    return tables;
}

ExposeTables::ExposeTables() : s_extensionType(&TypeOf<Method::ExtensionMarker>()), s_AllTypes(Reflection::AllTypes()) {
    for (const Type* type : s_AllTypes) {
        for (const std::string& name : {type->FullName(), type->Name()}) {
            // The second bearer of a name turns the entry to null, and a third leaves it so. A
            // type whose full and short names are equal meets its own entry and keeps it.
            const Type*& bearer = s_TypeByName.emplace(name, type).first->second;
            if (bearer != type) bearer = nullptr;
        }
        for (const Method& method : Reflection::TableOf(*type).methods) {
            if (method.marker != s_extensionType) continue;
            if (!method.IsGeneric()) AddExtension(method, method);
            // The instantiation tells which type is extended, but the generic method itself is
            // stored, since MakeGeneric is called on that.
            for (const Method& instantiation : method.instantiations) AddExtension(method, instantiation);
        }
    }
}

void ExposeTables::AddExtension(const Method& listed, const Method& callable) {
    if (callable.parameters.empty()) return;
    const Type* extended = callable.parameters.front();
    auto entry = std::ranges::find_if(s_extensionMethods, [&](const auto& known) { return known.first == extended; });
    if (entry == s_extensionMethods.end()) entry = s_extensionMethods.insert(entry, {extended, {}});
    // Only the address is kept, so the method must outlive the tables.
    entry->second.push_back(&listed);
}

}  // namespace VantorFramework::Utils
