/*
 * Declares the sample types, the fixture and the two macros that the Expose tests share. The types
 * cover inheritance, nested and optional fields, operators, indexers and generics. A test reaches
 * them through Wrap for a value or Class for a type and hands its steps to Outcome through the
 * macros.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/events/Event.h"
#include "base/types/Describe.h"
#include "ui/expose/Expose.h"

namespace Samples {

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
    DESCRIBE(INamed, ())
};

struct Animal : INamed {
    std::string Name() const override { return "animal"; }
    int legs = 4;
    DESCRIBE(Animal, (INamed), legs)
};

struct Dog : Animal {
    explicit Dog(std::string name) : name(std::move(name)) {}
    std::string Name() const override { return name; }

    std::string name;
    int secret = 7;
    std::vector<int> tricks;
    std::vector<std::function<int(int)>> listeners;
    Base::Event<int> Fed;
    // Only tricks is described here. The other fields are registered by hand or, like name,
    // reached through a property, so both sources of members get tested.
    DESCRIBE(Dog, (Animal), tricks)
};

struct Money {
    int cents = 0;
    bool operator==(const Money&) const = default;
    DESCRIBE(Money, (), cents)
};

/// Described, but never registered.
struct Purse {
    enum class Kind { Cloth, Leather };

    Kind kind = Kind::Cloth;
    Money cash;
    std::optional<std::string> note;
    std::shared_ptr<Money> savings;
    DESCRIBE(Purse, (), kind, cash, note, savings)
};

// Stands for the generic definition, while BoxOf<T> supplies its instances.
struct Box {};
template <class T>
struct BoxOf {
    T content{};
    DESCRIBE(BoxOf, (), content)
};
struct Crate : BoxOf<int> {
    DESCRIBE(Crate, (BoxOf<int>))
};

struct Grid {};
struct Helpers {};

namespace Other {
// Shares its short name with the Grid above, so that a lookup by "Grid" alone is ambiguous.
struct Grid {};
}  // namespace Other

class ExposeTest : public testing::Test {
protected:
    using Expose = VantorFramework::Utils::Expose;

    /// Registers the samples anew for every test, as each restart of the app does with its own types.
    void SetUp() override;

    static Expose Wrap(const Base::Object& value) { return Expose::FromObject(value); }
    template <class T>
    static Expose Class() {
        // FromType gives an empty optional only for a null type, and the address taken here is
        // never null.
        return *Expose::FromType(&Base::TypeOf<T>());
    }

    /// What a step gives, as "<type> <text>" or "none", or the error it raises.
    static std::string Outcome(const std::function<Base::Object()>& step);

    // Must be declared before dog, which wraps it: members are initialised in the order of
    // declaration, and before SetUp runs.
    std::shared_ptr<Dog> rex = std::make_shared<Dog>("Rex");
    Expose dog = Wrap(rex);
};

}  // namespace Samples

// The step becomes a lambda so that Outcome can catch what it raises. A comma between template
// arguments would split the macro's arguments, so such a step needs its own parentheses.
#define EXPECT_GIVES(step, outcome) EXPECT_EQ(Outcome([&]() -> Base::Object { return step; }), outcome)
// The comma drops the step's own result, which lets it take steps that return nothing. A step that
// raises no error reads "none".
#define EXPECT_FAILS(step, outcome) EXPECT_EQ(Outcome([&] { return step, Base::Object(); }), outcome)
