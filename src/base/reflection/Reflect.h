#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/events/Event.h"
#include "base/reflection/MethodBinding.h"

namespace Base {

/// The part of `Reflect` that does not depend on the type.
class TableWriter {
protected:
    TableWriter(const Type& type, std::string_view library);

    void SetDefinition(const Type& definition, Types typeArguments, std::string_view library);
    void AddConstructor(Method constructor);
    void AddMethod(Method method);
    /// The getter names it. One without a setter's body is read-only.
    void AddProperty(Method getter, Method setter);
    void AddField(Method getter, Method setter);
    /// Says how to call what the field added last holds.
    void SetInvocationList(std::function<std::vector<Method>(const Object& held)> list);

    bool public_ = true;

private:
    Property MakeProperty(Method getter, Method setter) const;

    const Type& type_;
    /// Takes what a repeated registration writes: others hold pointers into the real table by then.
    std::shared_ptr<MemberTable> discarded_;
    MemberTable& table_;
};

/// Opts a type in to reflection, from any source file, at start-up on the main thread:
///
///     Reflect<Counter>("Game").Constructor<int>().Property("Count", &Counter::Count).Method("Add", &Counter::Add);
///
/// Registering a type again changes nothing. Where a member function is expected, a function that takes the
/// object first serves as well. An operator is a static method named like "op_Addition".
template <class T>
class Reflect : private TableWriter {
public:
    /// With a library, the type can also be found by name.
    explicit Reflect(std::string_view library = {}) : TableWriter(TypeOf<T>(), library) {}

    /// Declares `T` to be the generic definition with these arguments. A C++ template is no type, so an empty class
    /// stands for it as `Definition`.
    template <class Definition, class... Arguments>
    Reflect& InstanceOf(std::string_view library) {
        SetDefinition(TypeOf<Definition>(), {&TypeOf<Arguments>()...}, library);
        return *this;
    }

    /// The members that follow are not public.
    Reflect& NonPublic() {
        public_ = false;
        return *this;
    }

    template <class... Args>
    Reflect& Constructor() {
        return Constructor([](Args... args) { return std::make_shared<T>(std::move(args)...); });
    }
    Reflect& Constructor(auto factory) {
        AddConstructor(Static(".ctor", factory));
        return *this;
    }

    /// With type arguments, these three add one instantiation of a generic method.
    template <class... TypeArguments>
    Reflect& Method(std::string name, auto function) {
        return Add<TypeArguments...>(Instance(std::move(name), function));
    }
    template <class... TypeArguments>
    Reflect& StaticMethod(std::string name, auto function) {
        return Add<TypeArguments...>(Static(std::move(name), function));
    }
    template <class... TypeArguments>
    Reflect& ExtensionMethod(std::string name, auto function) {
        Base::Method method = Static(std::move(name), function);
        method.marker = &TypeOf<Base::Method::ExtensionMarker>();
        return Add<TypeArguments...>(std::move(method));
    }

    /// The setter is optional.
    Reflect& Property(const std::string& name, auto getter, auto... setter) {
        AddProperty(Instance(name, getter), Base::Method{Instance(name, setter)...});
        return *this;
    }
    Reflect& StaticProperty(const std::string& name, auto getter, auto... setter) {
        AddProperty(Static(name, getter), Base::Method{Static(name, setter)...});
        return *this;
    }
    /// The getter takes the indices; the setter takes the value after them.
    Reflect& Indexer(auto getter, auto... setter) { return Property("Item", getter, setter...); }

    /// For a field that `DESCRIBE` does not list; it is read like those that it does. One that holds a
    /// `std::function`, a vector of them or an `Event` can also be called.
    template <class Value, class Class>
    Reflect& Field(const std::string& name, Value Class::*member) {
        const auto read = [member](std::shared_ptr<T> self) { return Read(self, (*self).*member); };
        const auto write = [member](T& self, const Value& value) { self.*member = value; };
        return AddFieldOf<Value>(Instance(name, read), Instance(name, write));
    }
    template <class Value>
    Reflect& StaticField(const std::string& name, Value* variable) {
        const auto read = [variable] { return Read(nullptr, *variable); };
        const auto write = [variable](const Value& value) { *variable = value; };
        return AddFieldOf<Value>(Static(name, read), Static(name, write));
    }

    /// Adds "Equals" and "GetHashCode" from the type's `==` and, when it has one, its `std::hash`.
    Reflect& Equatable() {
        // Plain functions of boxes: every type then shares one binding, which is most of what they cost to compile.
        constexpr auto kEquals =
            +[](const Object& self, const Object& other) { return other.TryAs<T>() && self.As<T>() == other.As<T>(); };
        constexpr auto kHash = +[]([[maybe_unused]] const Object& self) {
            if constexpr (std::is_default_constructible_v<std::hash<T>>) {
                return static_cast<int>(std::hash<T>()(self.As<T>()));
            }
            return 0;
        };
        return Method("Equals", kEquals).Method("GetHashCode", kHash);
    }

    /// Adds those and "CompareTo" from its `<`. None comes before every value.
    Reflect& Comparable() {
        constexpr auto kCompare = +[](const Object& self, const Object& other) {
            return other.IsNone() ? 1 : int{other.As<T>() < self.As<T>()} - int{self.As<T>() < other.As<T>()};
        };
        return Equatable().Method("CompareTo", kCompare);
    }

private:
    static Base::Method Static(std::string name, auto function) {
        return MethodBinding::Static(std::move(name), MethodBinding::AsFunction(std::move(function)));
    }
    static Base::Method Instance(std::string name, auto function) {
        return MethodBinding::OnTarget(Static(std::move(name), std::move(function)));
    }

    template <class... TypeArguments>
    Reflect& Add(Base::Method method) {
        method.typeArguments = {&TypeOf<TypeArguments>()...};
        AddMethod(std::move(method));
        return *this;
    }

    template <class Value>
    static Object Read(const std::shared_ptr<void>& owner, Value& value) {
        constexpr bool kNullable = !std::is_same_v<typename MethodBinding::Parameter<Value>::Listed, Value>;
        if constexpr (std::is_class_v<Value> && !kNullable && !std::is_same_v<Value, std::string>) {
            return Object::Inside(owner, {&TypeOf<Value>(), &value});
        } else {
            return value;
        }
    }

    template <class Signature>
    static std::vector<Base::Method> Callbacks(const std::vector<std::function<Signature>>& functions) {
        std::vector<Base::Method> methods;
        for (const auto& function : functions) {
            if (function) methods.push_back(Static("Invoke", function));
        }
        return methods;
    }
    template <class Signature>
    static std::vector<Base::Method> Callbacks(const std::function<Signature>& function) {
        return Callbacks(std::vector{function});
    }
    template <class... Args>
    static std::vector<Base::Method> Callbacks(const Event<Args...>& event) {
        return {Static("Invoke", [event](const Args&... args) { event.Raise(args...); })};
    }

    template <class Value>
    Reflect& AddFieldOf(Base::Method getter, Base::Method setter) {
        AddField(std::move(getter), std::move(setter));
        if constexpr (requires(const Value& held) { Callbacks(held); }) {
            SetInvocationList([](const Object& held) { return Callbacks(held.As<Value>()); });
        }
        return *this;
    }
};

}  // namespace Base
