/*
 * Reads JSON text over an object described by a type descriptor. Overwrite parses the text into a
 * node tree, then walks it twice with ReadValue: first with a null target, which only checks, then
 * with the object's address, which stores. The type's layout steers the walk and supplies the
 * calls that clear and fill lists, maps and optionals. Each level passes down a Place, so an error
 * can name the path to the value.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/json/Json.h"

namespace Base::Json {
namespace {

using Kind = Type::Kind;
using Node = nlohmann::json;

/// Where a value stands in the document, for an error message.
struct Place {
    // Null only at the root. Places live on the stack of the calls that lead to the value, so none
    // may be kept after its call returns.
    const Place* parent;
    // The type's name at the root, otherwise a field or map key; empty for a list element, which
    // is shown by its index. A path reads like "Save.items[2].id".
    std::string_view key;
    std::size_t index = 0;

    std::string Text() const {
        if (!parent) return std::string(key);
        return key.empty() ? fmt::format("{}[{}]", parent->Text(), index) : fmt::format("{}.{}", parent->Text(), key);
    }
};

void Expect(bool met, std::string_view expected, const Node& node, const Place& place) {
    if (met) return;
    // Only numbers are quoted; anything else is named by its type, which keeps the document's
    // texts out of the message.
    const std::string found = node.is_number() ? node.dump() : node.type_name();
    throw ParseError(fmt::format("{}: expected {}, found {}", place.Text(), expected, found));
}

template <class T>
void Store(void* target, T value) {
    if (target) *static_cast<T*>(target) = std::move(value);
}

void ReadInteger(const Node& node, const TypeLayout& layout, void* target, const Place& place) {
    // Numbers written with a fraction or exponent pass this test too: 5.0 and 1e3 are accepted as
    // whole, while 1.5 fails the truncation test below.
    Expect(node.is_number(), "a whole number", node, place);
    // A long double holds every 64-bit integer exactly.
    const auto number = node.get<long double>();
    // One past the largest value. A signed byte gives 2^7 = 128 and so takes -128 to 127; an
    // unsigned one gives 2^8 = 256 and takes 0 to 255.
    const long double limit = std::ldexp(1.0L, static_cast<int>(layout.size) * 8 - layout.isSigned);
    Expect(number == std::trunc(number) && number < limit && number >= (layout.isSigned ? -limit : 0),
           "a whole number in range", node, place);
    // A negative number goes through the signed type first, because converting it straight to
    // unsigned is undefined.
    const std::uint64_t bits =
        number < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(number)) : static_cast<std::uint64_t>(number);
    static_assert(std::endian::native == std::endian::little);
    // In little-endian order the low bytes come first, so copying the first layout.size bytes
    // narrows the value correctly.
    if (target) std::memcpy(target, &bits, layout.size);
}

void ReadFloat(const Node& node, const TypeLayout& layout, void* target, const Place& place) {
    Expect(node.is_number(), "a number", node, place);
    const auto number = node.get<double>();
    if (layout.size == sizeof(double)) return Store(target, number);
    // The shortest text of the largest float reads as a double just above it.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // 3.4028235e38 lies about 1e-8 of its size above the largest float, just within this margin;
    // the clamp below brings it back to that float.
    Expect(std::abs(number) <= kLargest * (1 + 1e-8), "a number in range", node, place);
    Store(target, static_cast<float>(std::clamp(number, -kLargest, kLargest)));
}

/// With a null `target` it only checks; once that has passed, reading for real cannot fail on the text.
void ReadValue(const Node& node, const Type& type, void* target, const Place& place) {
    const TypeLayout& layout = type.Layout();
    // Comes before the null tests, so that null empties a RawJson instead of leaving its old text.
    if (layout.kind == Kind::RawJson) return Store(target, RawJson{node.is_null() ? "" : node.dump()});
    if (node.is_null() && layout.kind == Kind::Nullable) return target ? layout.clear(target) : void();
    // Below the root, null leaves the value as it is. At the root it falls through and fails the
    // test for the expected kind.
    if (node.is_null() && place.parent) return;

    const auto readElement = [&](const Node& element, std::string_view key, const Place& at) {
        // The element is inserted before it is read, so a null in a list still takes up a place.
        // The check pass inserts nothing and hands on a null target.
        ReadValue(element, layout.element(), target ? layout.insert(target, key) : nullptr, at);
    };
    switch (layout.kind) {
        case Kind::Bool:
            Expect(node.is_boolean(), "true or false", node, place);
            return Store(target, node.get<bool>());
        case Kind::Integer: return ReadInteger(node, layout, target, place);
        case Kind::Float: return ReadFloat(node, layout, target, place);
        case Kind::String:
            Expect(node.is_string(), "a text", node, place);
            return Store(target, node.get<std::string>());
        case Kind::Nullable: return readElement(node, {}, place);
        case Kind::List:
            Expect(node.is_array(), "a list", node, place);
            // Old elements go only in the storing pass, and before the first insert, so the new
            // list replaces the old one instead of extending it.
            if (target) layout.clear(target);
            for (std::size_t index = 0; index < node.size(); ++index) readElement(node[index], {}, {&place, {}, index});
            return;
        case Kind::Map:
            Expect(node.is_object(), "an object", node, place);
            if (target) layout.clear(target);
            for (const auto& [key, element] : node.items()) readElement(element, key, {&place, key});
            return;
        case Kind::Class:
            Expect(node.is_object(), "an object", node, place);
            // The type's fields lead, not the document's keys, so unknown keys are never looked
            // at. The check pass relies on a null target yielding null field addresses.
            type.ForEachField(target, [&](const Field& field, void* value) {
                const auto member = node.find(field.name);
                if (member != node.end()) ReadValue(*member, field.type(), value, {&place, field.name});
            });
            // Runs only when storing and after the object's fields are read, so a nested object's
            // hook runs before that of the object around it.
            if (target && layout.afterDeserialize) layout.afterDeserialize(target);
            return;
        // The type is at fault here, not the text, hence no ParseError.
        default: throw InvalidOperationError(type.Name() + " has no JSON form");
    }
}

Node Parse(std::string_view text) {
    // Must come before the parse: ReadValue calls itself for each level, and this bounds how deep
    // it can go.
    if (IsTooDeep(text)) throw ParseError(fmt::format("The JSON nests deeper than {} levels", kMaxDepth));
    try {
        return Node::parse(text);
    } catch (const Node::parse_error& error) {
        // The parser's own message quotes the text, which may hold a secret.
        throw ParseError(fmt::format("Invalid JSON at position {}", error.byte));
    } catch (const Node::out_of_range&) {
        throw ParseError("The JSON holds a number that is out of range");
    }
}

}  // namespace

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    // Stops at the first bracket too many: 64 open levels pass, the 65th ends the scan.
    for (std::size_t index = 0; index < text.size() && depth <= kMaxDepth; ++index) {
        const char letter = text[index];
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // A backslash inside a text skips the next letter, so an escaped quote does not end
            // the text.
            index += letter == '\\';
        } else {
            // A closing bracket at depth 0 counts for nothing; otherwise stray ones would push the
            // depth below zero and hide later nesting.
            depth += (letter == '{' || letter == '[') - (depth > 0 && (letter == '}' || letter == ']'));
        }
    }
    return depth > kMaxDepth;
}

void Overwrite(std::string_view text, ObjectView object) {
    const Node document = Parse(text);
    const Place root{nullptr, object.type->Name()};
    // Throws before anything is stored, so a wrong last field leaves the earlier ones untouched as
    // well.
    ReadValue(document, *object.type, nullptr, root);
    ReadValue(document, *object.type, object.address, root);
}

}  // namespace Base::Json
