#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/Decimal.h"
#include "base/reflection/Members.h"
#include "ui/expose/ExposeErrors.h"

namespace VantorFramework::Utils {

/// A dynamic wrapper over one object or one type: members by name, overloads chosen from the actual arguments, and
/// operators that fall back to decimal arithmetic. It sees what base/reflection does, and searches anew each time.
///
/// Copies of an `Expose` are the same wrapper. A wrapper converts to an `Object`, so wherever an `Object` is taken, a
/// plain value, a wrapper or none may be passed. A member that is not found raises `MissingMemberError`. Wrappers are
/// not synchronised. Types and extension methods registered after the first lookup of either are not searched.
class Expose {
public:
    using Object = Base::Object;
    using Objects = Base::Objects;
    using Types = Base::Types;
    using MemberFlags = Base::MemberFlags;
    using Methods = std::vector<const Base::Method*>;

    // clang-format off
    /// Named like the methods that a type registers for them.
    enum class Operation : std::int32_t {
        op_Equality, op_Inequality, op_GreaterThan, op_LessThan, op_GreaterThanOrEqual, op_LessThanOrEqual,
        op_BitwiseAnd, op_BitwiseOr, op_Addition, op_Subtraction, op_Division, op_Modulus, op_Multiply, op_LeftShift,
        op_RightShift, op_ExclusiveOr, op_UnaryNegation, op_UnaryPlus, op_LogicalNot, op_OnesComplement, op_False,
        op_True, op_Increment, op_Decrement
    };
    DESCRIBE_NESTED_ENUM(Operation,
        op_Equality, op_Inequality, op_GreaterThan, op_LessThan, op_GreaterThanOrEqual, op_LessThanOrEqual,
        op_BitwiseAnd, op_BitwiseOr, op_Addition, op_Subtraction, op_Division, op_Modulus, op_Multiply, op_LeftShift,
        op_RightShift, op_ExclusiveOr, op_UnaryNegation, op_UnaryPlus, op_LogicalNot, op_OnesComplement, op_False,
        op_True, op_Increment, op_Decrement)
    // clang-format on

    static constexpr MemberFlags k_InstanceMemberFlags =
        MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic | MemberFlags::FlattenHierarchy;
    static constexpr MemberFlags k_StaticMemberFlags =
        MemberFlags::Static | MemberFlags::Public | MemberFlags::NonPublic | MemberFlags::FlattenHierarchy;

    /// A wrapper is returned as it is.
    static Expose FromObject(const Object& value);
    /// None for no type. A generic definition is first made with `genericTypes`, when there are any.
    static std::optional<Expose> FromType(const Base::Type* type, const Types& genericTypes = {});

    const Base::Type* Type() const { return state_->type; }
    void SetType(const Base::Type* type) { state_->type = type; }
    const Object& Value() const { return state_->value; }
    void SetValue(Object value) { state_->value = std::move(value); }
    MemberFlags Flag() const { return state_->flag; }
    void SetFlag(MemberFlags flag) { state_->flag = flag; }

    Expose New(const Objects& args = {}) const;

    /// Null when there is no value. Raises `InvalidCastError` when it is no `T`.
    template <class T>
    std::shared_ptr<T> As() const {
        return Value().IsNone() ? nullptr : std::shared_ptr<T>(Value().Box(), &Value().As<T>());
    }

    /// A text names a property, else a field, else an entry of the indexer. Any other key is one index.
    Expose Get(const Object& key) const;
    Expose Get(const Objects& index) const;
    void Set(const Object& key, const Object& value) const;
    void Set(const Objects& index, const Object& value) const;

    /// What `wrapper[key]` gives: reading it is `Get`, and assigning to it is `Set`.
    template <class Key>
    class Slot;
    Slot<Object> operator[](Object key) const;
    Slot<Objects> operator[](Objects index) const;

    /// Tries the type's methods, a field that holds callbacks, the methods with the value as their first argument, and
    /// extension methods. An error of the method reaches the caller, unless it is an extension method.
    Expose Call(std::string_view methodName, const Objects& args = {}) const;
    /// Tries the type's methods and then extension methods, passing over any that fails.
    Expose Call(const Types& genericTypes, std::string_view methodName, const Objects& args) const;
    template <class First, class... More>
    Expose Call(std::string_view methodName, const Objects& args = {}) const {
        return Call({&Base::TypeOf<First>(), &Base::TypeOf<More>()...}, methodName, args);
    }

    class Enumerator;
    /// Lazy; empty unless the value is a sequence.
    Enumerator GetEnumerator() const;
    Enumerator begin() const;
    std::default_sentinel_t end() const { return {}; }

    std::string ToString() const;
    int GetHashCode() const { return Value().GetHashCode(); }
    bool Equals(const Object& other) const { return Equals(*this, other); }

    /// By qualified, full or short name; null when no type has it. Raises `AmbiguousMatchError` when several do.
    static const Base::Type* GetType(std::string_view name);
    /// One type, or a generic definition followed by its arguments. Anything else raises `ParameterError`.
    static const Base::Type& GetType(const std::vector<std::string>& genericTypes);
    static const Base::Type& GetType(const Types& genericTypes);

    /// The definition of a generic type whose first argument is still open; any other type itself.
    static const Base::Type& ToBaseClass(const Base::Type& type);
    /// Whether `actual` can stand for `expected`, or is or derives from a type made from that generic definition.
    static bool Is(const Base::Type& actual, const Base::Type& expected);
    /// Both test only as many pairs as the shorter list has.
    static bool IsAssignableFrom(const Types& expectedTypes, const Types& actualTypes);
    static bool IsInvokable(const Base::Method& method, const Objects& args);

    /// Invokes the first method that has the name and fits; none when there is no such method.
    static std::optional<Expose> TryInvoke(std::string_view methodName, const Object& instance, const Methods& methods,
                                           const Objects& args);
    /// The same with generic methods made for `genericTypes`, when there are any. A method that fails is passed over.
    static std::optional<Expose> TryInvoke(std::string_view methodName, const Object& instance, const Methods& methods,
                                           const Types& genericTypes, const Objects& args);

    /// All of these first try the operator that the left type registered, then decimal arithmetic. Only a comparison of
    /// values that have no common order raises an error; arithmetic that fails gives none.
    static bool Equals(const std::optional<Expose>& left, const Object& right);
    static bool GreaterThan(const Expose& left, const Object& right);
    static bool LessThan(const Expose& left, const Object& right);
    /// Also joins text with anything.
    static std::optional<Expose> Addition(const Expose& left, const Object& right);
    static std::optional<Expose> Subtraction(const Expose& left, const Object& right);
    static std::optional<Expose> DoOperation(const Expose& left, const Object& right, Operation op);

    /// None comes first, and so does a left value that has no order.
    static int Compare(const std::optional<Expose>& left, const Object& right);
    static int Compare_Impl(const Object& lv, const Object& rv);

    /// Both parse the number's text, and so may raise `FormatError` or `OverflowError`. What is no number raises
    /// `InvalidCastError`.
    static Base::Decimal ToDecimal(const Object& v);
    static int ToInt(const Object& v);
    static bool IsNumber(const Object& v);

    /// These are found when either side is a wrapper.
    friend bool operator==(const Object& l, const Object& r) { return Test(l, r, Equal, Equal); }
    friend bool operator>(const Object& l, const Object& r) { return Test(l, r, GreaterThan, LessThan); }
    friend bool operator<(const Object& l, const Object& r) { return Test(l, r, LessThan, GreaterThan); }
    friend bool operator>=(const Object& l, const Object& r) { return !Test(l, r, LessThan, GreaterThan); }
    friend bool operator<=(const Object& l, const Object& r) { return !Test(l, r, GreaterThan, LessThan); }
    friend std::optional<Expose> operator+(const Object& l, const Object& r) { return Addition(FromObject(l), r); }
    friend std::optional<Expose> operator-(const Object& l, const Object& r) { return Subtraction(FromObject(l), r); }

private:
    struct State {
        const Base::Type* type;
        Object value;
        MemberFlags flag;
    };
    using Relation = bool (*)(const Expose& left, const Object& right);

    explicit Expose(State state) : state_(std::make_shared<State>(std::move(state))) {}

    static Object Unwrap(const Object& value);
    static Objects UnwrapAll(Objects values);
    static bool Equal(const Expose& left, const Object& right) { return Equals(left, right); }
    /// Asks the side that is a wrapper, the left one when both are.
    static bool Test(const Object& l, const Object& r, Relation relation, Relation mirrored);

    /// Raises `NullReferenceError` when the type was cleared.
    const Base::Type& RequiredType() const;
    const Base::Property& Indexer(const Objects& index) const;
    std::optional<Base::Property> FindPropertyOrField(std::string_view name) const;
    std::optional<Expose> TryCallField(std::string_view name, const Objects& args) const;
    Objects WithValueInFront(Objects args) const;
    std::optional<Expose> TryCallExtension(const Types& genericTypes, std::string_view name, const Objects& args) const;

    std::shared_ptr<State> state_;
};

template <class Key>
class Expose::Slot {
public:
    Slot(Expose owner, Key key) : owner_(std::move(owner)), key_(std::move(key)) {}

    operator Expose() const { return owner_.Get(key_); }
    void operator=(const Expose& value) const { owner_.Set(key_, value); }
    void operator=(const Slot& other) const { *this = Expose(other); }

private:
    Expose owner_;
    Key key_;
};

/// Walks a wrapped sequence, which it keeps alive until it ends or is disposed. It is its own iterator.
class Expose::Enumerator {
public:
    explicit Enumerator(Object sequence) : sequence_(std::move(sequence)) {}

    bool MoveNext();
    /// Raises `InvalidOperationError` unless the last `MoveNext` found an element.
    const Expose& Current() const;
    /// Raises `NotSupportedError`.
    [[noreturn]] void Reset();
    void Dispose();

    const Expose& operator*() const { return Current(); }
    void operator++() { MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return !current_; }

private:
    Object sequence_;
    Object::Cursor cursor_;
    std::optional<Expose> current_;
};

}  // namespace VantorFramework::Utils
