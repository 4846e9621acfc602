/*
 * Describes vectors and maps to the reflection system, so that they can be created, indexed,
 * changed and enumerated without knowing their C++ type. ReflectList and ReflectMap start from the
 * members that ReflectCollection registers and add their own. Their enumerators return a cursor
 * that shares ownership of the collection and yields one copied element per call, then an empty
 * optional at the end.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/reflection/Reflect.h"
#include "base/reflection/Reflection.h"

namespace Base {

/// The generic definitions of `std::vector` and `std::map`. Elements are read as copies, and a collection may be
/// changed while it is enumerated.
struct List {};
struct Map {};

struct KeyNotFoundError : ErrorKind<KeyNotFoundError> {
    using ErrorKind::ErrorKind;
};

/// Registers what lists and maps have in common.
template <class Collection>
Reflect<Collection> ReflectCollection() {
    return Reflect<Collection>()
        .template Constructor<>()
        .Property("Count", [](const Collection& self) { return static_cast<int>(self.size()); })
        .Method("Clear", [](Collection& self) { self.clear(); });
}

template <class Element>
void ReflectList() {
    using Self = std::vector<Element>;
    // Shared by the indexer and RemoveAt, so both reject a negative index and one equal to the
    // size. Being static, it can be used by the lambdas below without a capture.
    static constexpr auto kAt = [](Self& self, int index) {
        if (index < 0 || index >= std::ssize(self)) throw ArgumentOutOfRangeError("The index is outside the list");
        return self.begin() + index;
    };
    ReflectCollection<Self>()
        .template InstanceOf<List, Element>(Reflection::kCoreLibrary)
        .Indexer([](Self& self, int index) -> Element { return *kAt(self, index); },
                 [](Self& self, int index, const Element& value) { *kAt(self, index) = value; })
        .Method("Add", [](Self& self, const Element& value) { self.push_back(value); })
        .Method("RemoveAt", [](Self& self, int index) { self.erase(kAt(self, index)); })
        .Method("GetEnumerator", [](std::shared_ptr<Self> self) -> Object::Cursor {
            // The cursor keeps a position and not an iterator, which a push_back could invalidate.
            // The size is read again on each call, so elements added at the end meanwhile are
            // still visited.
            return [self, next = std::size_t{0}]() mutable -> std::optional<Object> {
                if (next >= self->size()) return std::nullopt;
                return Object(Element((*self)[next++]));
            };
        });
}

/// A map enumerates pairs with the properties "Key" and "Value", in the order of the keys.
template <class Key, class Value>
void ReflectMap() {
    using Self = std::map<Key, Value>;
    using Entry = std::pair<Key, Value>;
    // The pair type is registered as well, since the map's enumerator hands out its entries as
    // objects of that type.
    Reflect<Entry>()
        .Property("Key", [](const Entry& self) { return self.first; })
        .Property("Value", [](const Entry& self) { return self.second; });

    ReflectCollection<Self>()
        .template InstanceOf<Map, Key, Value>(Reflection::kCoreLibrary)
        .Indexer(
            [](const Self& self, const Key& key) {
                const auto found = self.find(key);
                // A failed lookup throws and leaves the map as it was, whereas the map's own
                // operator[] would insert a default value.
                if (found == self.end()) throw KeyNotFoundError("The key is not in the map");
                return found->second;
            },
            [](Self& self, const Key& key, const Value& value) { self.insert_or_assign(key, value); })
        .Method("ContainsKey", [](const Self& self, const Key& key) { return self.contains(key); })
        .Method("Remove", [](Self& self, const Key& key) { return self.erase(key) > 0; })
        .Method("GetEnumerator", [](std::shared_ptr<Self> self) -> Object::Cursor {
            // The last key is remembered instead of an iterator, so removing that entry between
            // calls does no harm. With keys a and c, adding b after a was returned makes b the
            // next one.
            return [self, last = std::optional<Key>()]() mutable -> std::optional<Object> {
                const auto next = last ? self->upper_bound(*last) : self->begin();
                if (next == self->end()) return std::nullopt;
                last = next->first;
                return Object(Entry(*next));
            };
        });
}

}  // namespace Base
