/*
 * Does the run-time work behind type descriptors: finding one by its `type_info`, testing and
 * following inheritance, making objects, copying fields and looking up attributes. A descriptor
 * enters itself in a locked, process-wide table when it is constructed, and `Type::Of` reads that
 * table. The inheritance, copying and attribute methods recurse through the base list in the
 * layout.
 */
#include "base/types/Type.h"

#include <algorithm>
#include <cctype>
#include <typeindex>
#include <unordered_map>

#include "base/errors/Error.h"
#include "base/types/TypeName.h"
#include "base/types/TypeRegistry.h"

namespace Base {
namespace {

struct KnownTypes {
    std::mutex mutex;
    std::unordered_map<std::type_index, const Type*> byInfo;
};

// A local static is built at first use, so a descriptor made during static initialisation of
// another source file still finds the table ready.
KnownTypes& Known() {
    static KnownTypes known;
    return known;
}

}  // namespace

const void* Declarations::Find(const std::type_info& kind, std::string_view field) const {
    // The first match wins, so of two attributes with the same kind and field the one added
    // earlier is returned.
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return *entry.kind == kind && entry.field == field; });
    return found == entries_.end() ? nullptr : found->value.get();
}

void Declarations::Store(Entry entry) {
    entries_.push_back(std::move(entry));
}

Type::Type(const TypeLayout& layout)
    : layout_(layout), name_(ShortTypeName(*layout.info)), fullName_(FullTypeName(*layout.info)) {
    // The members are initialised before this body runs, so another thread that finds the pointer
    // under the lock gets a complete descriptor.
    const std::lock_guard lock(Known().mutex);
    Known().byInfo.emplace(*layout.info, this);
}

const Type& Type::Of(const std::type_info& info) {
    const std::lock_guard lock(Known().mutex);
    const auto found = Known().byInfo.find(info);
    if (found == Known().byInfo.end()) throw InvalidOperationError(FullTypeName(info) + " is not a registered type");
    return *found->second;
}

std::string Type::AssemblyQualifiedName() const {
    return TypeRegistry::QualifiedName(*this);
}

bool Type::IsInterface() const {
    // "ITimer" passes and "Item" does not. The cast is needed because `isupper` is undefined for
    // negative `char` values.
    return layout_.isAbstract && name_.size() > 1 && name_[0] == 'I' &&
           std::isupper(static_cast<unsigned char>(name_[1]));
}

bool Type::IsAssignableFrom(const Type& other) const {
    return other == *this ||
           std::ranges::any_of(other.layout_.bases, [this](const auto& base) { return IsAssignableFrom(base.type()); });
}

// Searches depth first in the order the bases are listed. Each step converts the address, because
// a second base may lie at an offset within the object.
void* Type::Upcast(void* object, const Type& base) const {
    if (!object || base == *this) return object;
    for (const auto& direct : layout_.bases) {
        if (void* found = direct.type().Upcast(direct.upcast(object), base)) return found;
    }
    return nullptr;
}

std::shared_ptr<void> Type::NewShared() const {
    // `NewAs` throws when there is no `create`, and the layout sets `destroy` together with it, so
    // the deleter is never null here.
    return {NewAs(*this), layout_.destroy};
}

void* Type::NewAs(const Type& base) const {
    // Both checks come before the object is made, so a failure leaves nothing to free, and
    // `Upcast` is sure to find the base.
    if (!base.IsAssignableFrom(*this)) throw InvalidCastError(name_ + " is not a " + base.name_);
    if (!layout_.create) throw InvalidOperationError(name_ + " has no parameterless constructor");
    return Upcast(layout_.create(), base);
}

void Type::CopyFields(void* to, const void* from) const {
    // `locate` and `upcast` take non-const addresses; the source is still only read, as `copy`
    // takes it as const.
    void* source = const_cast<void*>(from);
    for (const auto& base : layout_.bases) base.type().CopyFields(base.upcast(to), base.upcast(source));
    for (const Field& field : layout_.fields) field.copy(field.locate(to), field.locate(source));
}

const void* Type::FindAttribute(const std::type_info& kind, std::string_view field) const {
    // Threads that arrive together wait here until the attributes are stored; later calls go
    // straight to the lookup.
    std::call_once(declared_, [this] {
        if (layout_.declare) layout_.declare(declarations_);
    });
    if (const void* own = declarations_.Find(kind, field)) return own;
    for (const auto& base : layout_.bases) {
        if (const void* inherited = base.type().FindAttribute(kind, field)) return inherited;
    }
    return nullptr;
}

}  // namespace Base
