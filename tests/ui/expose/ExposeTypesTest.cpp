/*
 * Checks how types are found by name, how a generic definition and its arguments become a concrete
 * type, and when one type counts as another. The lookups rely on the registrations that the
 * fixture repeats before each test.
 */
#include "Samples.h"
#include "base/reflection/Collections.h"

namespace Samples {
namespace {

using namespace Base;

TEST_F(ExposeTest, FindsATypeByAnyNameThatOnlyItBears) {
    // Short, full and assembly-qualified names all work. An unknown name, or a known one with the
    // wrong assembly, gives null instead of an error.
    const std::pair<std::string, const Type*> cases[] = {
        {"int", &TypeOf<int>()},
        {"string", &TypeOf<std::string>()},
        {"Dog", &TypeOf<Dog>()},
        {"Samples.Other.Grid", &TypeOf<Other::Grid>()},
        {TypeOf<Grid>().AssemblyQualifiedName(), &TypeOf<Grid>()},
        {"Samples.Grid, Elsewhere", nullptr},
        {"Unicorn", nullptr},
        {"", nullptr},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(Expose::GetType(name), type) << name;
    // Grid exists in two namespaces. A short name that fits both raises an error, because null
    // would look like an unknown type.
    EXPECT_THAT([] { Expose::GetType("Grid"); },
                testing::ThrowsMessage<AmbiguousMatchError>(
                    "Type 'Grid' is ambigous. Use full name or assembly qualified name."));
}

TEST_F(ExposeTest, MakesAGenericTypeFromADefinitionAndItsArguments) {
    // The first name is the definition and the rest are its arguments; a single ordinary type
    // passes through unchanged. Box with float fails although both names are known, since only the
    // int instance of Box is registered.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"Dog"}, "string Samples.Dog"},
        {{"Box", "int"}, "string Samples.BoxOf<int>"},
        {{}, "genericTypes: Requires one or more Type objects"},
        {{"Box"}, "genericTypes: Missing generic type parameter"},
        {{"Dog", "int"}, "genericTypes: Missing generic type definition"},
        {{"Box", "Unicorn"}, "genericTypes: A type is unknown"},
        {{"Box", "float"}, "ArgumentError"},
    };
    for (const auto& [names, outcome] : cases) EXPECT_GIVES(Expose::GetType(names).FullName(), outcome);

    EXPECT_EQ(Class<List>().Type(), &TypeOf<List>());
    EXPECT_TRUE(Expose::FromType(&TypeOf<List>(), {&TypeOf<int>()})->New().As<std::vector<int>>()->empty());
    // The instance made with GenericParameter stands for the open definition and is mapped to Box.
    // An instance with a real argument stays as it is.
    EXPECT_EQ(&Expose::ToBaseClass(TypeOf<BoxOf<GenericParameter>>()), &TypeOf<Box>());
    EXPECT_EQ(&Expose::ToBaseClass(TypeOf<BoxOf<int>>()), &TypeOf<BoxOf<int>>());
}

TEST_F(ExposeTest, ATypeIsItsBasesItsInterfacesAndTheirGenericDefinitions) {
    // Crate derives from BoxOf<int>, which is enough to make it a Box. Being convertible is not
    // enough: an int is an Object but not a 64-bit integer.
    const std::tuple<const Type&, const Type&, bool> cases[] = {
        {TypeOf<Dog>(), TypeOf<INamed>(), true},
        {TypeOf<Animal>(), TypeOf<Dog>(), false},
        {TypeOf<Crate>(), TypeOf<Box>(), true},
        {TypeOf<Crate>(), TypeOf<List>(), false},
        {TypeOf<std::vector<int>>(), TypeOf<List>(), true},
        {TypeOf<int>(), TypeOf<Object>(), true},
        {TypeOf<Object>(), TypeOf<int>(), false},
        {TypeOf<int>(), TypeOf<std::int64_t>(), false},
    };
    for (const auto& [actual, expected, is] : cases) {
        EXPECT_EQ(Expose::Is(actual, expected), is) << actual.Name() << " as " << expected.Name();
    }
}

}  // namespace
}  // namespace Samples
