/*
 * Tests type descriptions, attributes and lookup by stored name on a small family of classes. The
 * macros in the Zoo types supply what TypeOf later reports, and the registry finds a type only by
 * a name it was added under.
 */
#include <gtest/gtest.h>

#include "base/errors/Error.h"
#include "base/types/TypeRegistry.h"

namespace Zoo {

struct Diet {
    std::string food;
};

struct IAnimal {
    virtual ~IAnimal() = default;
    virtual int Legs() const = 0;
    DESCRIBE(IAnimal, ())
};

struct Named {
    virtual ~Named() = default;
    std::string name;
    DESCRIBE(Named, (), name)
    ATTRIBUTES(Diet{"anything"}, Base::OnField("name", 12))
};

// Declares no attributes itself, so a lookup here goes on to Named and finds "anything".
struct Cat : Named, virtual IAnimal {
    int Legs() const override { return 4; }
    DESCRIBE(Cat, (Named, IAnimal))

    struct Kitten;
};

// Defined outside Cat, because a class can derive only from a complete type. The nesting still
// shows in the full name.
struct Cat::Kitten : Cat {
    DESCRIBE(Kitten, (Cat))
    ATTRIBUTES(Diet{"milk"})
};

enum class Mood { Calm, Cross };
DESCRIBE_ENUM(Mood, Calm, Cross)

}  // namespace Zoo

namespace Base {
namespace {

using Kitten = Zoo::Cat::Kitten;

TEST(Type, KnowsItsNamesBasesAndFactory) {
    const Type& kitten = TypeOf<Kitten>();
    EXPECT_EQ(kitten.Name(), "Kitten");
    EXPECT_EQ(kitten.FullName(), "Zoo.Cat.Kitten");
    EXPECT_TRUE(kitten.IsClass());
    EXPECT_TRUE(TypeOf<Zoo::IAnimal>().IsInterface());
    // Asks whether a variable of the left type could hold the right one: a base accepts a derived
    // type, not the reverse.
    EXPECT_TRUE(TypeOf<Zoo::IAnimal>().IsAssignableFrom(kitten));
    EXPECT_FALSE(kitten.IsAssignableFrom(TypeOf<Zoo::Cat>()));

    const auto animal = kitten.New<Zoo::IAnimal>();
    EXPECT_EQ(animal->Legs(), 4);
    // Finds the real class behind an interface reference. Comparing addresses works because a type
    // has a single description.
    EXPECT_EQ(ObjectView::Of(*animal).type, &kitten);
    EXPECT_THROW(TypeOf<Zoo::Named>().New<Zoo::IAnimal>(), InvalidCastError);
    // An abstract class has nothing to construct.
    EXPECT_THROW(TypeOf<Zoo::IAnimal>().NewShared(), InvalidOperationError);
}

TEST(Type, TakesAnAttributeFromTheNearestClassThatHasOne) {
    EXPECT_EQ(TypeOf<Kitten>().Attribute<Zoo::Diet>()->food, "milk");
    EXPECT_EQ(TypeOf<Zoo::Cat>().Attribute<Zoo::Diet>()->food, "anything");
    EXPECT_EQ(TypeOf<Zoo::IAnimal>().Attribute<Zoo::Diet>(), nullptr);
    EXPECT_EQ(*TypeOf<Kitten>().FieldAttribute<int>("name"), 12);
    // The 12 belongs to the field "name", so asking the class itself for an int finds nothing.
    EXPECT_EQ(TypeOf<Kitten>().Attribute<int>(), nullptr);
}

TEST(TypeRegistry, ResolvesStoredNames) {
    TypeRegistry::Add<Zoo::Cat>("Zoo.Pets");
    const Type* cat = &TypeOf<Zoo::Cat>();
    const std::string stored = "Zoo.Cat, Zoo.Pets, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    EXPECT_EQ(cat->AssemblyQualifiedName(), stored);
    // The assembly inside the stored text wins over the second argument, which counts only when
    // the text names none, as in the lookups below.
    EXPECT_EQ(TypeRegistry::Find(stored, "Other"), cat);
    EXPECT_EQ(TypeRegistry::Find("Zoo.Cat", "Zoo.Pets"), cat);
    EXPECT_EQ(TypeRegistry::Find("Zoo.Cat"), cat);
    EXPECT_EQ(TypeRegistry::Find("Zoo.Cat", "Other"), nullptr);
    // A name needs its namespace, and being described is not enough: Zoo.Named was not added.
    for (const char* name : {"", ", ", "Cat", "Zoo.Cat, Other", "Zoo.Named"}) {
        EXPECT_EQ(TypeRegistry::Find(name), nullptr) << name;
    }
}

TEST(EnumName, FallsBackToTheNumber) {
    EXPECT_EQ(EnumName(Zoo::Mood::Cross), "Cross");
    EXPECT_EQ(EnumName(Zoo::Mood{7}), "7");
}

}  // namespace
}  // namespace Base
