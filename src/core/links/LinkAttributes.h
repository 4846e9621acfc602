#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types/TypeOf.h"
#include "core/Framework.h"

/// Attributes of link classes, link fields and asset classes. Most are there for authoring tools: the app itself reads
/// only the first two.
namespace VantorFramework::Core {

struct LinkFolderAttribute {
    std::string folder;
};

struct LinkInterfaceFilterAttribute {
    const Type* interfaceType;
};

/// For `ATTRIBUTES`: says which interface the module link in `field` is for.
template <class Interface>
OnField<LinkInterfaceFilterAttribute> LinkInterfaceFilter(std::string_view field) {
    return {field, {&TypeOf<Interface>()}};
}

struct LinkTypeFilterAttribute {
    const Type* type;
};

enum class InterfaceSearch : std::int32_t { None, Scene, Assets };

struct CheckInterfaceAttribute {
    explicit CheckInterfaceAttribute(std::vector<const Type*> interfaces) : interfaces(std::move(interfaces)) {}
    CheckInterfaceAttribute(InterfaceSearch autoSeach, std::vector<const Type*> interfaces)
        : autoSeach(autoSeach), interfaces(std::move(interfaces)) {}

    InterfaceSearch autoSeach = InterfaceSearch::None;
    std::vector<const Type*> interfaces;
};

struct BundleTagAttribute {
    std::string tag;
};

/// Asks an authoring tool to generate a link class for an asset class.
class BaseGenerateLinkAttribute {
public:
    explicit BaseGenerateLinkAttribute(std::string rootFolder = {}) : rootFolder(std::move(rootFolder)) {}
    virtual ~BaseGenerateLinkAttribute() = default;

    virtual std::string GetLinkName() const = 0;
    virtual std::string GetDrawerName() const { return "LinkPropertyDrawer"; }
    virtual std::string GetLinkTypeName(const Type& target) const {
        return GetLinkName() + (target.IsInterface() ? "ToInterface" : "To");
    }

    std::string rootFolder;
};

class GenerateLinkAttribute final : public BaseGenerateLinkAttribute {
public:
    using BaseGenerateLinkAttribute::BaseGenerateLinkAttribute;
    std::string GetLinkName() const override { return "Link"; }
};

class GenerateBundleLinkAttribute final : public BaseGenerateLinkAttribute {
public:
    using BaseGenerateLinkAttribute::BaseGenerateLinkAttribute;
    std::string GetLinkName() const override { return "BundleLink"; }
};

}  // namespace VantorFramework::Core
