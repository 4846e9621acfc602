/*
 * Keeps the member tables of the registered types and answers lookups in them. Registration fills
 * the tables through EditTable; lookups go through TableOf, which first makes sure the core types
 * are there. Member searches walk Lineage, from the type itself through its bases to the root
 * type, so nearer members come first. Overloads of indexers and constructors are then settled by
 * MostSpecific, and FindField falls back on type descriptors for fields that nobody registered.
 */
#include "base/reflection/Reflection.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "base/reflection/CoreTypes.h"
#include "base/reflection/DescribedField.h"
#include "base/types/TypeRegistry.h"

namespace Base::Reflection {
namespace {

// Keyed by the address of the type. Growth of this map does not move its entries, so references to
// a table stay valid.
std::unordered_map<const Type*, MemberTable> tables;

void NeedCoreTypes() {
    static std::once_flag once;
    std::call_once(once, ReflectCoreTypes);
}

bool Sees(MemberFlags flags, const Member& member, bool inherited) {
    using enum MemberFlags;
    // An inherited static member needs FlattenHierarchy on top of its other flags; inherited
    // instance members do not.
    if (member.isStatic && inherited && !Has(flags, FlattenHierarchy)) return false;
    // Both bits must be set: a public static member needs Static | Public (6), so Instance |
    // Public (5) does not show it.
    return Has(flags, (member.isStatic ? Static : Instance) | (member.isPublic ? Public : NonPublic));
}

template <class Kind>
std::vector<const Kind*> Visible(const Type& type, std::vector<Kind> MemberTable::*list, MemberFlags flags) {
    std::vector<const Kind*> visible;
    for (const Type* owner : Lineage(type)) {
        // An overridden member stays in the list behind its override, so callers that want one
        // should take the first match. The pointers lead into the tables themselves.
        for (const Kind& member : TableOf(*owner).*list) {
            if (Sees(flags, member, owner != &type)) visible.push_back(&member);
        }
    }
    return visible;
}

template <class Kind>
const Kind* MostSpecific(std::vector<const Kind*> candidates, const Types& arguments) {
    std::erase_if(candidates, [&](const Kind* member) { return !Accepts(member->parameters, arguments); });
    if (candidates.empty()) return nullptr;
    for (const Kind* member : candidates) {
        // The winner is the candidate whose parameters each other candidate would accept too. For
        // an int argument, (int) beats (Object), as the root type accepts int but not the reverse.
        // With equal parameters the first wins, which is the one from the nearest type.
        const auto asWide = [&](const Kind* other) { return Accepts(other->parameters, member->parameters); };
        if (std::ranges::all_of(candidates, asWide)) return member;
    }
    // Reached by (A, Object) and (Object, A) when called with two A: neither accepts the other's
    // parameters.
    throw AmbiguousMatchError("More than one " + candidates.front()->name + " fits the arguments equally well");
}

void AddWithBases(const Type& type, Types& lineage) {
    // A base reached by two paths is listed once, where it was first met.
    if (std::ranges::count(lineage, &type) > 0) return;
    lineage.push_back(&type);
    for (const auto& base : type.Layout().bases) AddWithBases(base.type(), lineage);
}

}  // namespace

const MemberTable& TableOf(const Type& type) {
    static const MemberTable kEmpty;
    NeedCoreTypes();
    const auto found = tables.find(&type);
    // A type without a table gives a shared empty one, so callers need no null check and a lookup
    // adds no entry.
    return found == tables.end() ? kEmpty : found->second;
}

MemberTable& EditTable(const Type& type) {
    // Creates the table when there is none. It does not call NeedCoreTypes, so it can run inside
    // ReflectCoreTypes without entering the same `call_once` again, which would deadlock.
    return tables[&type];
}

const Types& AllTypes() {
    NeedCoreTypes();
    return TypeRegistry::All();
}

Types Lineage(const Type& type) {
    Types lineage;
    AddWithBases(type, lineage);
    // The root type comes last, even though descriptors need not name it as a base. When it is
    // already listed, this adds nothing.
    AddWithBases(TypeOf<Object>(), lineage);
    return lineage;
}

bool IsAssignable(const Type& to, const Type& from) {
    return to == TypeOf<Object>() || to.IsAssignableFrom(from);
}

bool Accepts(const Types& parameters, const Types& arguments) {
    // Lists of different lengths are not equal, so this checks the number of arguments as well.
    return std::ranges::equal(parameters, arguments,
                              [](const Type* to, const Type* from) { return IsAssignable(*to, *from); });
}

bool IsGenericDefinition(const Type& type) {
    return !TableOf(type).instantiations.empty();
}

const Type& MakeGeneric(const Type& definition, const Types& typeArguments) {
    const auto& made = TableOf(definition).instantiations;
    const auto found = made.find(typeArguments);
    if (found == made.end()) throw ArgumentError(definition.Name() + " is not registered with these type arguments");
    return *found->second;
}

std::vector<const Method*> Methods(const Type& type, MemberFlags flags) {
    return Visible(type, &MemberTable::methods, flags);
}

const Property* FindProperty(const Type& type, std::string_view name, MemberFlags flags) {
    for (const Property* property : Visible(type, &MemberTable::properties, flags)) {
        // Indexers share this list and are skipped by their parameters.
        if (property->name == name && property->parameters.empty()) return property;
    }
    return nullptr;
}

std::optional<Property> FindField(const Type& type, std::string_view name, MemberFlags flags) {
    for (const Type* owner : Lineage(type)) {
        for (const Property& field : TableOf(*owner).fields) {
            // Returned by value, since a described field has no entry in a table to point to.
            // Within one type a registered field is tried before a described one.
            if (field.name == name && Sees(flags, field, owner != &type)) return field;
        }
        // Described fields count as public instance members, so both flags are needed to see them.
        if (!Has(flags, MemberFlags::Instance | MemberFlags::Public)) continue;
        for (const Field& field : owner->OwnFields()) {
            if (field.name == name) return DescribedField(*owner, field);
        }
    }
    return std::nullopt;
}

const Property* FindIndexer(const Type& type, const Types& indices) {
    using enum MemberFlags;
    for (const Type* owner : Lineage(type)) {
        const std::string& name = TableOf(*owner).defaultMember;
        if (name.empty()) continue;
        // The nearest type that has indexers decides the name, but overloads of that name are
        // collected from the whole lineage. An indexer of a base under another name is therefore
        // not considered.
        auto indexers = Visible(type, &MemberTable::properties, Instance | Static | Public);
        std::erase_if(indexers, [&](const Property* property) { return property->name != name; });
        return MostSpecific(std::move(indexers), indices);
    }
    return nullptr;
}

std::optional<Method> FindConstructor(const Type& type, const Types& arguments) {
    std::vector<const Method*> constructors;
    // Only the type's own constructors count, since they are not inherited; non-public ones are
    // included.
    for (const Method& constructor : TableOf(type).constructors) constructors.push_back(&constructor);
    if (const Method* chosen = MostSpecific(std::move(constructors), arguments)) return *chosen;

    // Without a registered match, an empty argument list can still use the descriptor's own way to
    // create the type.
    if (!arguments.empty() || !type.Layout().create) return std::nullopt;
    return Method{{".ctor", true}, [&type](const Object&, const Objects&) {
                      const std::shared_ptr<void> made = type.NewShared();
                      // `made` is passed as the owner, so the new object lives as long as the box
                      // that is returned.
                      return Object::Inside(made, {&type, made.get()});
                  }};
}

}  // namespace Base::Reflection
