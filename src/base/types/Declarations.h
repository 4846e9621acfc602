#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Base {

/// An attribute meant for one field of the class rather than for the class.
template <class Attribute>
struct OnField {
    OnField(std::string_view field, Attribute attribute) : field(field), attribute(std::move(attribute)) {}

    std::string_view field;
    Attribute attribute;
};

/// The attributes of one class. Any value can be one; it is found again by its exact type.
class Declarations {
public:
    template <class... Attributes>
    void Add(Attributes... attributes) {
        (AddOne(std::move(attributes)), ...);
    }

    /// `field` is empty for an attribute of the class itself.
    const void* Find(const std::type_info& kind, std::string_view field) const;

private:
    struct Entry {
        const std::type_info* kind;
        std::string_view field;
        std::shared_ptr<const void> value;
    };

    template <class Attribute>
    void AddOne(Attribute attribute) {
        AddOne(OnField<Attribute>({}, std::move(attribute)));
    }

    template <class Attribute>
    void AddOne(OnField<Attribute> placed) {
        Store({&typeid(Attribute), placed.field, std::make_shared<Attribute>(std::move(placed.attribute))});
    }

    void Store(Entry entry);

    std::vector<Entry> entries_;
};

}  // namespace Base
