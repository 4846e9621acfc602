/*
 * Checks a call before it reaches a registered body, so that bodies may index their arguments
 * without counting them. Property access runs through the same checks, by way of its getter and
 * setter methods. A missing body is what marks a generic definition, a write-only or a read-only
 * property.
 */
#include "base/reflection/Members.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors/Error.h"

namespace Base {

Object Method::Invoke(const Object& target, const Objects& arguments) const {
    if (!body) throw InvalidOperationError(name + " needs type arguments");
    if (arguments.size() != parameters.size()) {
        throw ArgumentError(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    if (!isStatic && target.IsNone()) throw NullReferenceError(name + " needs an object");
    return body(target, arguments);
}

const Method& Method::MakeGeneric(const Types& types) const {
    // The match needs the same types in the same order. The reference points into this method's
    // own list and lives no longer than it.
    const auto found = std::ranges::find(instantiations, types, &Method::typeArguments);
    if (found == instantiations.end()) throw ArgumentError(name + " is not registered with these type arguments");
    return *found;
}

Object Property::Get(const Object& target, const Objects& indices) const {
    if (!getter.body) throw InvalidOperationError(name + " cannot be read");
    return getter.Invoke(target, indices);
}

void Property::Set(const Object& target, const Object& value, Objects indices) const {
    if (!setter.body) throw InvalidOperationError(name + " cannot be written");
    // An indexer set with index 2 and value 7 calls its setter with {2, 7}, so the setter's
    // parameters must count the value too.
    indices.push_back(value);
    setter.Invoke(target, indices);
}

}  // namespace Base
