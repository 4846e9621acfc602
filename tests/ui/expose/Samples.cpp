/*
 * Registers the sample types with the reflection layer and turns the outcome of a test step into
 * text. SetUp registers the animals with their extension methods, then the values, before each
 * test body runs. Outcome runs a step, wraps what it returns and describes either that value or
 * the error it raised. The order of the overloads and the texts they return are what the test
 * tables expect.
 */
#include "Samples.h"

#include "base/reflection/Collections.h"
#include "base/types/TypeName.h"

namespace Samples {

using namespace Base;
using namespace VantorFramework::Utils;

namespace {

using Text = std::string;
constexpr std::string_view kLibrary = "Samples";

// Lives outside the fixture and is not set back by SetUp, so a value written by one test is still
// there in the next.
int population = 0;

// Never returns, but is declared with a result so that the lambdas calling it have a return type
// like any other method.
[[noreturn]] Text Fail(int) {
    throw IoError("failed");
}

void ReflectAnimals() {
    Reflect<INamed>(kLibrary).Property("Name", &INamed::Name);
    Reflect<Animal>(kLibrary)
        .StaticField("population", &population)
        .StaticProperty("Kingdom", [] { return "Animalia"; })
        .Method("Speak", [](Animal&) { return "..."; });
    // Keep the order of the overloads. Take for Object stands before Take for Text to show that
    // the first fit wins, and the failing Pick stands before the working one to show that it is
    // skipped. NonPublic applies to what follows it, here secret. Fields such as legs and tricks
    // come from DESCRIBE instead.
    Reflect<Dog>(kLibrary)
        .Constructor<Text>()
        .Constructor([](const INamed&) { return Dog("named after something"); })
        .Constructor([](const Animal&) { return Dog("named after an animal"); })
        .Constructor([](int, const Object&) { return Dog("first"); })
        .Constructor([](const Object&, int) { return Dog("second"); })
        .Property(
            "Nickname", [](Dog& self) { return self.name; }, [](Dog& self, Text name) { self.name = name; })
        .Method("Speak", [](Dog&) { return "woof"; })
        .Method("Take", [](Dog&, int) { return "int"; })
        .Method("Take", [](Dog&, const INamed& other) { return "named " + other.Name(); })
        .Method("Take", [](Dog&, const Object&) { return "anything"; })
        .Method("Take", [](Dog&, const Text&) { return "text"; })
        .Method("Wide", [](Dog&, std::int64_t) { return "wide"; })
        .Method("Fail", [](Dog&, int value) { return Fail(value); })
        .Method<int>("Pick", [](Dog&, int value) { return Fail(value); })
        .Method<Text>("Pick", [](Dog&, const Text&) { return "first, text"; })
        .Method<int>("Pick", [](Dog&, int) { return "second, int"; })
        .Method<int, Text>("Pair", [](Dog&, int, const Text&) { return "pair"; })
        .StaticMethod("Describe", [](const Object& subject, int) { return subject.IsNone() ? "of none" : "of one"; })
        .Field("listeners", &Dog::listeners)
        .Field("Fed", &Dog::Fed)
        .NonPublic()
        .Field("secret", &Dog::secret);
    // The first parameter of an extension method is the object it is called on. Unmarked has the
    // same shape but is registered as a plain static method, so an instance must not find it.
    Reflect<Helpers>(kLibrary)
        .ExtensionMethod("Greet", [](const INamed& self, const Text& word) { return word + " " + self.Name(); })
        .ExtensionMethod("Trip", [](const Dog&, int value) { return Fail(value); })
        .ExtensionMethod<int>("Twice", [](int self) { return 2 * self; })
        .ExtensionMethod<Text>("Twice", [](const Text& self) { return self + self; })
        .StaticMethod("Unmarked", [](const Dog&) {});
}

void ReflectValues() {
    // Only the strict comparisons are registered, yet the order tests also use <= and >= on Money.
    Reflect<Money>(kLibrary)
        .Equatable()
        .Method("ToString", [](Money& self) { return std::to_string(self.cents) + "c"; })
        .StaticMethod("op_Addition", [](Money a, Money b) { return Money{a.cents + b.cents}; })
        .StaticMethod("op_Subtraction", [](Money a, Money b) { return Money{a.cents - b.cents}; })
        .StaticMethod("op_Multiply", [](Money a, int times) { return Money{a.cents * times}; })
        .StaticMethod("op_GreaterThan", [](Money a, Money b) { return a.cents > b.cents; })
        .StaticMethod("op_LessThan", [](Money a, Money b) { return a.cents < b.cents; });
    // The most general indexer comes first on purpose: by order alone it would take every single
    // index.
    Reflect<Grid>(kLibrary)
        .Indexer([](Grid&, const Object&) { return "any cell"; })
        .Indexer([](Grid&, int x) { return x; })
        .Indexer([](Grid&, int x, int y) { return 10 * x + y; });
    // The braces matter. With parentheses C++ would read the line as the declaration of a local
    // variable named kLibrary, and no library name would be passed.
    Reflect<Other::Grid>{kLibrary};
    // Ties the C++ template instance to the generic definition Box and its argument, which is what
    // a lookup of Box with int finds.
    Reflect<BoxOf<int>>().InstanceOf<Box, int>(kLibrary);
    Reflect<BoxOf<GenericParameter>>().InstanceOf<Box, GenericParameter>(kLibrary);
}

}  // namespace

void ExposeTest::SetUp() {
    ReflectAnimals();
    ReflectValues();
}

// The handlers are tried from the top, so the two that add details stand ahead of the general
// Error.
std::string ExposeTest::Outcome(const std::function<Object()>& step) try {
    const Expose result = Wrap(step());
    // The type is given by its short name, as in "Money 15c". A call without a result and a null
    // value both read "none".
    return result.Value().IsNone() ? "none" : result.Type()->Name() + " " + result.ToString();
} catch (const MissingMemberError& error) {
    return "missing " + error.className + "/" + error.memberName;
} catch (const ParameterError& error) {
    return error.parameterName + ": " + error.Message();
} catch (const Error& error) {
    // The error is caught by reference, so typeid names the class that was actually raised, such
    // as IoError.
    return ShortTypeName(typeid(error));
}

}  // namespace Samples
