/*
 * Finds a member by name and runs it on the wrapped value, trying one kind of member after another
 * until one fits. Both Call overloads unwrap the arguments first, and an empty optional from a
 * step means "no match, go on"; MissingMemberError follows when no step has a result. Within a
 * step the first method that fits by name and parameter types wins, so the order of the lists
 * matters. Extension methods come from the shared ExposeTables.
 */
#include <algorithm>

#include "base/reflection/Reflection.h"
#include "ui/expose/Attempt.h"
#include "ui/expose/Expose.h"
#include "ui/expose/ExposeTables.h"

namespace VantorFramework::Utils {

using namespace Base;

// The order of the steps decides which member wins when several bear the name: the type's listed
// methods go before a callback field, and extensions come last.
Expose Expose::Call(std::string_view methodName, const Objects& args) const {
    const Objects values = UnwrapAll(args);
    const Methods methods = Reflection::Methods(RequiredType(), Flag());

    std::optional<Expose> result = TryInvoke(methodName, Value(), methods, values);
    if (!result) result = TryCallField(methodName, values);
    // Reaches methods that take the value as their first parameter: a value "ab" called with {3}
    // passes {"ab", 3} and no instance.
    if (!result) result = TryInvoke(methodName, {}, methods, WithValueInFront(values));
    if (!result) result = TryCallExtension({}, methodName, values);
    if (!result) result = TryCallExtension({Type()}, methodName, values);
    if (!result) throw MissingMemberError(RequiredType().Name(), std::string(methodName));
    return *result;
}

Expose Expose::Call(const Types& genericTypes, std::string_view methodName, const Objects& args) const {
    const Objects values = UnwrapAll(args);
    const Methods methods = Reflection::Methods(RequiredType(), Flag());

    std::optional<Expose> result = TryInvoke(methodName, Value(), methods, genericTypes, values);
    if (!result) result = TryCallExtension(genericTypes, methodName, values);
    if (!result) throw MissingMemberError(RequiredType().Name(), std::string(methodName));
    return *result;
}

bool Expose::IsInvokable(const Method& method, const Objects& args) {
    return IsAssignableFrom(method.parameters, TypesOf(args));
}

std::optional<Expose> Expose::TryInvoke(std::string_view methodName, const Object& instance, const Methods& methods,
                                        const Objects& args) {
    for (const Method* method : methods) {
        if (method->name == methodName && IsInvokable(*method, args)) return FromObject(method->Invoke(instance, args));
    }
    return std::nullopt;
}

std::optional<Expose> Expose::TryInvoke(std::string_view methodName, const Object& instance, const Methods& methods,
                                        const Types& genericTypes, const Objects& args) {
    for (const Method* listed : methods) {
        if (listed->name != methodName || (!genericTypes.empty() && !listed->IsGeneric())) continue;
        // A candidate that throws gives an empty result here, so the next one gets its turn; the
        // overload without generic types lets the exception through. The inner call checks the
        // parameters of the closed method.
        const auto result = Attempt([&] {
            const Method& method = genericTypes.empty() ? *listed : listed->MakeGeneric(genericTypes);
            return TryInvoke(methodName, instance, {&method}, args);
        });
        if (result && *result) return *result;
    }
    return std::nullopt;
}

std::optional<Expose> Expose::TryCallField(std::string_view name, const Objects& args) const {
    const std::optional<Property> field = Reflection::FindField(RequiredType(), name, Flag());
    if (!field || !field->invocationList) return std::nullopt;
    const std::vector<Method> callbacks = field->invocationList(Value());
    // Only the last callback is checked, before the first one runs. All of them then run in order,
    // and the last result is returned.
    if (callbacks.empty() || !IsInvokable(callbacks.back(), args)) return std::nullopt;

    Object last;
    for (const Method& callback : callbacks) last = callback.Invoke({}, args);
    return FromObject(last);
}

Objects Expose::WithValueInFront(Objects args) const {
    args.insert(args.begin(), Value());
    return args;
}

std::optional<Expose> Expose::TryCallExtension(const Types& genericTypes, std::string_view name,
                                               const Objects& args) const {
    if (Value().IsNone()) return std::nullopt;
    Methods methods;
    for (const auto& [extended, extensions] : ExposeTables::Get().s_extensionMethods) {
        if (!Is(RequiredType(), *extended)) continue;
        for (const Method* method : extensions) {
            // A generic method is listed once for each instantiation, so it can turn up
            // repeatedly.
            if (std::ranges::count(methods, method) == 0) methods.push_back(method);
        }
    }
    return TryInvoke(name, {}, methods, genericTypes, WithValueInFront(args));
}

}  // namespace VantorFramework::Utils
