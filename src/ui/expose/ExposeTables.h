#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/reflection/Members.h"

namespace VantorFramework::Utils {

/// What `Expose` gathers from all registered types, once, when it first needs any of it. Read-only afterwards.
struct ExposeTables {
    static const ExposeTables& Get();

    const Base::Type* s_extensionType;
    Base::Types s_AllTypes;
    /// Each extended type with its extension methods, both in the order of registration.
    std::vector<std::pair<const Base::Type*, std::vector<const Base::Method*>>> s_extensionMethods;
    /// By full and by short name; null for a name that several types bear.
    std::map<std::string, const Base::Type*, std::less<>> s_TypeByName;

private:
    ExposeTables();
    void AddExtension(const Base::Method& listed, const Base::Method& callable);
};

}  // namespace VantorFramework::Utils
