/*
 * Lets code use constructors, members and indexers that are known only at run time. A wrapper's
 * shared state holds a type, a value and member flags: the type and flags steer the lookup, the
 * value is what the found member acts on, and results come back wrapped. Arguments and assigned
 * values are unwrapped first, so that members receive the plain objects.
 */
#include "ui/expose/Expose.h"

#include <utility>

#include <fmt/format.h>

#include "base/reflection/Reflection.h"
#include "ui/expose/Attempt.h"

namespace VantorFramework::Utils {

using namespace Base;

Expose Expose::FromObject(const Object& value) {
    if (const Expose* wrapper = value.TryAs<Expose>()) return *wrapper;
    return Expose(State{&value.GetType(), value, k_InstanceMemberFlags});
}

std::optional<Expose> Expose::FromType(const Base::Type* type, const Types& genericTypes) {
    if (!type) return std::nullopt;
    if (Reflection::IsGenericDefinition(*type) && !genericTypes.empty()) {
        type = &Reflection::MakeGeneric(*type, genericTypes);
    }
    return Expose(State{type, {}, k_StaticMemberFlags});
}

// Uses only the type, so it works on a wrapper of a type as well as of an object. The constructor
// is chosen by the types of the unwrapped arguments.
Expose Expose::New(const Objects& args) const {
    const Objects values = UnwrapAll(args);
    const Types types = TypesOf(values);
    if (const auto constructor = Reflection::FindConstructor(RequiredType(), types)) {
        return FromObject(constructor->Invoke({}, values));
    }
    std::vector<std::string_view> names;
    for (const Base::Type* type : types) names.push_back(type->FullName());
    // For arguments of types A and B the missing member reads ".ctor(A, B)", and without arguments
    // ".ctor()".
    throw MissingMemberError(RequiredType().FullName(), fmt::format(".ctor({0})", fmt::join(names, ", ")));
}

Expose Expose::Get(const Object& key) const {
    const std::string* name = key.TryAs<std::string>();
    if (!name) return Get(Objects{key});
    if (const auto member = FindPropertyOrField(*name)) return FromObject(member->Get(Value()));
    // An error from the indexer is dropped, whether it was not found or failed, so the caller
    // hears only that the name is missing.
    if (const auto entry = Attempt([&] { return Get(Objects{key}); })) return *entry;
    throw MissingMemberError(RequiredType().Name(), *name);
}

Expose Expose::Get(const Objects& index) const {
    return FromObject(Indexer(index).Get(Value(), index));
}

void Expose::Set(const Object& key, const Object& value) const {
    const std::string* name = key.TryAs<std::string>();
    if (!name) return Set(Objects{key}, value);
    // Stands outside the try, so an error from the member's own setter reaches the caller
    // unchanged, while one from the indexer below becomes a MissingMemberError.
    if (const auto member = FindPropertyOrField(*name)) return member->Set(Value(), Unwrap(value));
    try {
        Set(Objects{key}, value);
    } catch (const std::exception&) {
        throw MissingMemberError(RequiredType().Name(), *name);
    }
}

void Expose::Set(const Objects& index, const Object& value) const {
    Indexer(index).Set(Value(), Unwrap(value), index);
}

Expose::Slot<Object> Expose::operator[](Object key) const {
    return {*this, std::move(key)};
}

Expose::Slot<Objects> Expose::operator[](Objects index) const {
    return {*this, std::move(index)};
}

std::string Expose::ToString() const {
    if (!Value().IsNone()) return Value().ToString();
    return Type() ? Type()->FullName() : "null";
}

Object Expose::Unwrap(const Object& value) {
    const Expose* wrapper = value.TryAs<Expose>();
    return wrapper ? wrapper->Value() : value;
}

Objects Expose::UnwrapAll(Objects values) {
    for (Object& value : values) value = Unwrap(value);
    return values;
}

const Base::Type& Expose::RequiredType() const {
    if (!Type()) throw NullReferenceError("The wrapper has no type");
    return *Type();
}

const Property& Expose::Indexer(const Objects& index) const {
    // The overload is chosen by the types of the indices, and a none would give no type to choose
    // by.
    for (const Object& value : index) {
        if (value.IsNone()) throw NullReferenceError("An index must have a value");
    }
    const Property* indexer = Reflection::FindIndexer(RequiredType(), TypesOf(index));
    if (!indexer) throw MissingMemberError(RequiredType().Name(), "Indexer");
    return *indexer;
}

std::optional<Property> Expose::FindPropertyOrField(std::string_view name) const {
    // A property hides a field of the same name.
    if (const Property* property = Reflection::FindProperty(RequiredType(), name, Flag())) return *property;
    return Reflection::FindField(RequiredType(), name, Flag());
}

Expose::Enumerator Expose::GetEnumerator() const {
    return Enumerator(Value());
}

Expose::Enumerator Expose::begin() const {
    Enumerator enumerator = GetEnumerator();
    // A fresh enumerator has no current element and therefore already equals the end; without this
    // step a range-based for would stop before the first element.
    enumerator.MoveNext();
    return enumerator;
}

bool Expose::Enumerator::MoveNext() {
    // The sequence is taken out on the first call, so the cursor is created once and later calls
    // continue with it. With two elements, the first two calls return true; the third finds none,
    // disposes and returns false, as do calls after it.
    if (!sequence_.IsNone()) cursor_ = std::exchange(sequence_, {}).GetEnumerator();
    if (const std::optional<Object> next = cursor_ ? cursor_() : std::nullopt) {
        current_ = FromObject(*next);
        return true;
    }
    Dispose();
    return false;
}

const Expose& Expose::Enumerator::Current() const {
    if (!current_) throw InvalidOperationError("The enumerator is not on an element");
    return *current_;
}

void Expose::Enumerator::Reset() {
    throw NotSupportedError("An enumerator cannot be reset");
}

void Expose::Enumerator::Dispose() {
    *this = Enumerator(nullptr);
}

}  // namespace VantorFramework::Utils
