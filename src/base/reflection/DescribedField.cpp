/*
 * Reads and writes a field through its type descriptor alone, so a serialised field needs no
 * registration. DescribedField packs Read and Write into a Property; both turn the target into an
 * address of the owner type, let the field locate itself there, and branch on the kind of its
 * type. Nullables go their own way, because their element can come and go: a read works on a copy,
 * a write clears and inserts anew.
 */
#include "base/reflection/DescribedField.h"

#include <cstddef>
#include <cstring>

#include "base/errors/Error.h"

namespace Base {
namespace {

using Kind = Type::Kind;

bool IsScalar(const Type& type) {
    const Kind kind = type.Layout().kind;
    return kind == Kind::Bool || kind == Kind::Integer || kind == Kind::Float;
}

/// The nullable may be emptied while the result is in use, so that lives in a spare owner which nobody else can reach.
Object ReadNullable(const Type& owner, const Field& field, const void* address) {
    const std::shared_ptr<void> spare = owner.NewShared();
    void* copy = field.locate(spare.get());
    field.copy(copy, address);

    const TypeLayout& layout = field.type().Layout();
    Object held;
    // An empty nullable leaves `held` as none. Otherwise the result shares ownership of `spare`,
    // which keeps the copy alive after the return.
    layout.forEach(copy, [&](std::string_view, void* value) {
        held = Object::Inside(spare, {&layout.element(), value});
    });
    return held;
}

void WriteNullable(const TypeLayout& layout, void* address, const Object& value) {
    if (value.IsNone()) return layout.clear(address);

    const Type& element = layout.element();
    // Raises for a value of another type. This and the kind check come before `clear`, so a write
    // they refuse leaves the field as it was.
    const void* source = value.AddressAs(element);
    const Kind kind = element.Layout().kind;
    if (!IsScalar(element) && kind != Kind::String && kind != Kind::Class) {
        throw InvalidOperationError("A nullable " + element.Name() + " is written only as a registered field");
    }

    layout.clear(address);
    void* target = layout.insert(address, {});
    if (kind == Kind::Class) {
        element.CopyFields(target, source);
    } else if (kind == Kind::String) {
        *static_cast<std::string*>(target) = value.As<std::string>();
    } else {
        std::memcpy(target, source, element.Layout().size);
    }
}

Object Read(const Type& owner, const Field& field, const Object& target) {
    void* address = field.locate(target.AddressAs(owner));
    const Type& type = field.type();
    if (type.Layout().kind == Kind::Nullable) return ReadNullable(owner, field, address);
    if (type.Layout().kind == Kind::String) return *static_cast<const std::string*>(address);
    if (!IsScalar(type)) return Object::Inside(target.Box(), {&type, address});

    // The C++ type is unknown here, so the bytes go into a block aligned for any scalar; the
    // value's size must fit in it.
    const auto copy = std::make_shared<std::max_align_t>();
    std::memcpy(copy.get(), address, type.Layout().size);
    return Object::Inside(copy, {&type, copy.get()});
}

void Write(const Type& owner, const Field& field, const Object& target, const Object& value) {
    void* address = field.locate(target.AddressAs(owner));
    const Type& type = field.type();
    if (type.Layout().kind == Kind::Nullable) return WriteNullable(type.Layout(), address, value);
    // A field of the root type stores the Object itself, so the copy starts from `value`, which
    // may then be none; `AddressAs` would raise for that.
    field.copy(address, type == TypeOf<Object>() ? &value : value.AddressAs(type));
}

}  // namespace

Property DescribedField(const Type& owner, const Field& field) {
    const std::string name(field.name);
    const auto read = [&](const Object& target, const Objects&) { return Read(owner, field, target); };
    const auto write = [&](const Object& target, const Objects& arguments) {
        Write(owner, field, target, arguments.front());
        return Object();
    };
    // Both callables refer to `owner` and `field` rather than copying them, so these must outlive
    // the property.
    return {{name}, {{name}, read}, {{.name = name, .parameters = {&field.type()}}, write}};
}

}  // namespace Base
