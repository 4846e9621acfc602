/*
 * Turns a reflected object into JSON text in a single walk over its type description. Write starts
 * a fresh Writer on the root; Value picks the form by the layout's kind, and Container and Object
 * call back into Value for what they hold. Each step appends to the one shared string, and the
 * punctuation is worked out from what that string already ends with. Open and Close must stay
 * paired, because they also keep the nesting depth.
 */
#include <cmath>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/json/Json.h"

namespace Base::Json {
namespace {

using Kind = Type::Kind;

/// Enumerations are read through their underlying type, which only a copy of the bytes may do.
template <class Number>
Number Load(const void* address) {
    Number number;
    std::memcpy(&number, address, sizeof number);
    return number;
}

class Writer {
public:
    // Moves the text out, so the writer is spent afterwards.
    std::string Take() { return std::move(text_); }

    void Value(const Type& type, void* value) {
        const TypeLayout& layout = type.Layout();
        switch (layout.kind) {
            case Kind::Bool: text_ += Load<bool>(value) ? "true" : "false"; return;
            case Kind::Integer: return Integer(layout, value);
            // A float is formatted at its own precision: 0.1f gives 0.1, while widened to double
            // it would give 0.10000000149011612.
            case Kind::Float: return layout.size == sizeof(float) ? Float<float>(value) : Float<double>(value);
            case Kind::String: return Text(*static_cast<std::string*>(value));
            case Kind::RawJson: {
                const std::string& raw = static_cast<RawJson*>(value)->text;
                // Raw text goes in as it stands, so it must already be one complete JSON value.
                text_ += raw.empty() ? "null" : raw;
                return;
            }
            case Kind::Nullable: {
                // An empty nullable makes no call to the lambda, so unchanged text is the sign
                // that null has to be written.
                const std::size_t before = text_.size();
                layout.forEach(value, [&](std::string_view, void* held) { Value(layout.element(), held); });
                if (text_.size() == before) text_ += "null";
                return;
            }
            case Kind::List:
            case Kind::Map: return Container(layout, value);
            case Kind::Class: return Object(type, value);
            default: throw InvalidOperationError(type.Name() + " has no JSON form");
        }
    }

private:
    template <class Signed>
    void Sized(bool isSigned, const void* value) {
        // The same byte 0xFF gives -1 when signed and 255 when unsigned. The 8-bit types are
        // promoted to int here, so they come out as numbers and not as characters.
        text_ +=
            isSigned ? std::to_string(Load<Signed>(value)) : std::to_string(Load<std::make_unsigned_t<Signed>>(value));
    }

    void Integer(const TypeLayout& layout, const void* value) {
        switch (layout.size) {
            case 1: return Sized<std::int8_t>(layout.isSigned, value);
            case 2: return Sized<std::int16_t>(layout.isSigned, value);
            case 4: return Sized<std::int32_t>(layout.isSigned, value);
            default: return Sized<std::int64_t>(layout.isSigned, value);
        }
    }

    template <class Number>
    void Float(const void* value) {
        const auto number = Load<Number>(value);
        // JSON has no form for NaN or the infinities, so they become null.
        text_ += std::isfinite(number) ? fmt::to_string(number) : "null";
    }

    /// Bytes that are no UTF-8 become the replacement character, so that what is written can always be read again.
    void Text(std::string_view text) {
        text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void Container(const TypeLayout& layout, void* container) {
        const bool keyed = layout.kind == Kind::Map;
        Open(keyed ? '{' : '[');
        layout.forEach(container, [&](std::string_view key, void* element) {
            Separate();
            if (keyed) Key(key);
            Value(layout.element(), element);
        });
        Close(keyed ? '}' : ']');
    }

    void Object(const Type& type, void* object) {
        // The hook runs before any field is read, so that what it changes in the object is what
        // gets written.
        if (type.Layout().beforeSerialize) type.Layout().beforeSerialize(object);
        Open('{');
        type.ForEachField(object, [&](const Field& field, void* value) {
            Separate();
            Key(field.name);
            Value(field.type(), value);
        });
        Close('}');
    }

    void Open(char bracket) {
        // Counting before the check also ends the walk for objects that contain themselves, which
        // would otherwise recurse until the stack ran out.
        if (++depth_ > kMaxDepth) throw InvalidOperationError("The object nests too deeply to be written as JSON");
        text_ += bracket;
    }

    void Close(char bracket) {
        --depth_;
        text_ += bracket;
    }

    void Separate() {
        // An opening bracket at the end means that this is the first entry. A string value such as
        // "[" cannot be mistaken for one, since its text ends in a quote. Open must have run
        // before, because back() needs text that is not empty.
        if (text_.back() != '{' && text_.back() != '[') text_ += ',';
    }

    void Key(std::string_view key) {
        Text(key);
        text_ += ':';
    }

    std::string text_;
    int depth_ = 0;
};

}  // namespace

// When something throws, the half-written text is dropped together with the local writer.
std::string Write(ObjectView object) {
    Writer writer;
    writer.Value(*object.type, object.address);
    return writer.Take();
}

}  // namespace Base::Json
