#pragma once

#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>

#include "base/events/HandlerList.h"

namespace Base {

/// An ordered list of handlers. A raise calls the list as it stood when the raise began and allocates nothing; a
/// handler that throws ends it. A handler whose `Tracked` object is gone is skipped, so forgetting to leave is safe.
/// Handlers may be added and removed on any thread.
///
///     level.LevelStart.Add(this, &Runner::OnLevelStart);
///     level.LevelStart.Remove(this, &Runner::OnLevelStart);
///
/// As a described field of a template, an event's method handlers are re-pointed to the copy.
template <class... Args>
class Event : public HandlerList {
public:
    /// Adding the same method of the same object twice calls it twice.
    template <class Object, class Method, class Class>
        requires std::is_function_v<Method> && std::invocable<Method Class::*, Class*, const Args&...>
    void Add(Object* object, Method Class::*method) {
        Class* part = object;
        Handler handler = HandlerCalling([](const Handler& self, const Args&... args) {
            Method Class::*stored;
            std::memcpy(&stored, &self.method, sizeof stored);
            (static_cast<Class*>(self.Object())->*stored)(args...);
        });
        handler.method = BytesOf(method);
        if constexpr (std::is_polymorphic_v<Object>) handler.target = Handle(dynamic_cast<Tracked*>(object), part);
        handler.tracked = handler.target.Target() != nullptr;
        handler.untrackedTarget = part;
        Append(std::move(handler));
    }

    /// A callable that stays until it is removed by its id.
    template <std::invocable<const Args&...> Callable>
    HandlerId Add(Callable callable) {
        return Add(nullptr, std::move(callable));
    }

    /// A callable that lasts no longer than `owner`; `RemoveAll(owner)` removes it sooner.
    template <std::invocable<const Args&...> Callable>
        requires(!std::is_member_pointer_v<Callable>)
    HandlerId Add(const Tracked* owner, Callable callable) {
        Handler handler = HandlerCalling(
            [](const Handler& self, const Args&... args) { (*static_cast<Callable*>(self.callable.get()))(args...); });
        handler.callable = std::make_shared<Callable>(std::move(callable));
        handler.target = Handle(owner, owner);
        handler.tracked = owner != nullptr;
        return Append(std::move(handler));
    }

    /// Removes the last subscription of this method of this object, if there is one.
    template <class Object, class Method, class Class>
    void Remove(Object* object, Method Class::*method) {
        RemoveMethod(static_cast<Class*>(object), BytesOf(method));
    }
    using HandlerList::Remove;

    void Raise(const Args&... args) const {
        for (const Handler& handler : Handlers()) {
            if (!handler.Expired()) reinterpret_cast<Invoker>(handler.invoke)(handler, args...);
        }
    }

private:
    using Invoker = void (*)(const Handler&, const Args&...);

    static Handler HandlerCalling(Invoker invoke) { return {.invoke = reinterpret_cast<void (*)()>(invoke)}; }

    template <class MethodPointer>
    static MethodBytes BytesOf(MethodPointer method) {
        static_assert(sizeof method == sizeof(MethodBytes));
        MethodBytes bytes;
        std::memcpy(&bytes, &method, sizeof bytes);
        return bytes;
    }
};

}  // namespace Base
