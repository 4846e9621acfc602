/*
 * Gives boxed values their behaviour by looking up methods at run time. Inside and AddressAs
 * handle the box itself: one makes it point at a part of its owner, the other finds the address of
 * a wanted base type. The remaining members go through TryCall and supply a fallback for when it
 * finds nothing, which includes a call on none.
 */
#include "base/reflection/Object.h"

#include "base/errors/Error.h"
#include "base/reflection/Reflection.h"

namespace Base {
namespace {

/// Calls the nearest instance method of this name that takes the arguments and gives a `Result`.
template <class Result>
std::optional<Result> TryCall(const Object& target, std::string_view name, const Objects& arguments = {}) {
    if (target.IsNone()) return std::nullopt;
    // Methods come nearest type first, so an override wins over its base. One whose result is not
    // a `Result` has already run when the search moves on.
    for (const Method* method : Reflection::Methods(target.GetType(), MemberFlags::Instance | MemberFlags::Public)) {
        if (method->name != name || !Reflection::Accepts(method->parameters, TypesOf(arguments))) continue;
        const Object result = method->Invoke(target, arguments);
        if (const Result* value = result.TryAs<Result>()) return *value;
    }
    return std::nullopt;
}

}  // namespace

Object Object::Inside(const std::shared_ptr<void>& owner, ObjectView part) {
    // A part that is itself an Object is handed out as what it holds, sharing that box and not
    // `owner`, so boxes do not nest.
    if (*part.type == TypeOf<Object>()) return *static_cast<const Object*>(part.address);
    Object object;
    object.type_ = part.type;
    // Shares the owner's lifetime but points at the part. With a null owner, as for a static
    // field, the address is kept and nothing is owned.
    object.box_ = std::shared_ptr<void>(owner, part.address);
    return object;
}

void* Object::AddressAs(const Type& type) const {
    if (IsNone()) throw NullReferenceError("Expected " + type.FullName() + ", but there is no value");
    // The address of a base part may differ from that of the box, so callers must use this result
    // and not `Box()`.
    void* address = type_->Upcast(box_.get(), type);
    if (!address) throw InvalidCastError("Expected " + type.FullName() + ", but the value is " + type_->FullName());
    return address;
}

std::string Object::ToString() const {
    return TryCall<std::string>(*this, "ToString").value_or("");
}

bool Object::Equals(const Object& other) const {
    // None has no method to call, so it equals only another none.
    return TryCall<bool>(*this, "Equals", {other}).value_or(other.IsNone());
}

int Object::GetHashCode() const {
    return TryCall<int>(*this, "GetHashCode").value_or(0);
}

std::optional<int> Object::CompareTo(const Object& other) const {
    return TryCall<int>(*this, "CompareTo", {other});
}

Object::Cursor Object::GetEnumerator() const {
    return TryCall<Cursor>(*this, "GetEnumerator").value_or(Cursor());
}

Types TypesOf(const Objects& values) {
    Types types;
    // None counts as the root type, so a parameter of the root type accepts it.
    for (const Object& value : values) types.push_back(&value.GetType());
    return types;
}

}  // namespace Base
