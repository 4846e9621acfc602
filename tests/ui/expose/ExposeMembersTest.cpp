/*
 * Reads, writes, constructs, calls and enumerates through Expose wrappers and compares each result
 * with a short text. The steps run inside EXPECT_GIVES or EXPECT_FAILS, which turn a value or a
 * raised error into that text, so one table can mix both. The fixture's rex and dog share one Dog:
 * what is set through dog is checked on rex, and the reverse. Which overload wins often depends on
 * the order in which Samples.cpp registers it.
 */
#include <map>

#include "Samples.h"
#include "base/reflection/Collections.h"
#include "core/records/Offer.h"

namespace Samples {
namespace {

using namespace Base;

TEST_F(ExposeTest, AWrapperIsOneObjectHoweverItIsPassedOn) {
    // Wrapping a wrapper shares its state instead of nesting it, so SetValue on the second one
    // replaces what dog holds. From here on dog is an int, and asking it for a Dog is an invalid
    // cast.
    Wrap(dog).SetValue(5);
    EXPECT_EQ(*dog.As<int>(), 5);
    EXPECT_THROW(dog.As<Dog>(), InvalidCastError);
    EXPECT_GIVES(dog.Get("legs"), "InvalidCastError");

    // The static type of the pointer is INamed, yet the wrapper reports the type of the object
    // behind it.
    EXPECT_EQ(Wrap(std::shared_ptr<INamed>(rex)).Type(), &TypeOf<Dog>());
    EXPECT_EQ(Wrap(rex).As<INamed>(), rex);
    EXPECT_FALSE(Expose::FromType(nullptr));

    Expose none = Wrap(nullptr);
    EXPECT_EQ(none.As<int>(), nullptr);
    EXPECT_EQ(none.GetHashCode(), 0);
    EXPECT_EQ(none.ToString(), "Base.Object");
    // A wrapped null still counts as Base.Object. Its text becomes "null" only once the type is
    // taken away as well.
    none.SetType(nullptr);
    EXPECT_EQ(none.ToString(), "null");
    EXPECT_GIVES(none.Call("ToString"), "NullReferenceError");
}

TEST_F(ExposeTest, ReadsAndWritesTheMembersThatItsFlagSees) {
    dog.Set("Nickname", Wrap("Max"));
    // Assigning through the brackets writes the member. The value comes from secret, which is
    // registered as non-public but is visible under the default flag, so legs goes from 4 to 7.
    dog["legs"] = dog["secret"];
    Class<Dog>().Set("population", 12);
    EXPECT_EQ(rex->legs, 7);

    // Nickname's setter writes the name field, and Name() returns that field, so the two members
    // agree.
    EXPECT_GIVES(dog.Get("Name"), "string Max");
    EXPECT_GIVES(dog.Get("Name").Get("Length"), "int 3");
    EXPECT_GIVES(Class<Animal>().Get("population"), "int 12");
    EXPECT_GIVES(Class<Dog>().Get("Kingdom"), "string Animalia");
    // A wrapped instance sees no static members and a wrapped class sees no instance members. The
    // static population belongs to Animal and is reached through Dog's class too.
    EXPECT_GIVES(dog.Get("population"), "missing Dog/population");
    EXPECT_GIVES(Class<Dog>().Get("legs"), "missing Dog/legs");
    EXPECT_FAILS(dog.Set("wings", 2), "missing Dog/wings");
    EXPECT_FAILS(dog.Set("Name", "Bo"), "InvalidOperationError");
    // A number is not narrowed to fit: 2.5 is refused for an int rather than cut to 2.
    EXPECT_FAILS(dog.Set("legs", 2.5), "InvalidCastError");
    EXPECT_FAILS(dog.Set("legs", nullptr), "NullReferenceError");

    // Without NonPublic in the flag, secret is reported like a member that does not exist.
    dog.SetFlag(MemberFlags::Instance | MemberFlags::Public);
    EXPECT_GIVES(dog.Get("secret"), "missing Dog/secret");
}

TEST_F(ExposeTest, ADescribedRecordNeedsNoRegistrationAndWhatIsReadOutlivesIt) {
    // Held in an optional so that the test can drop this wrapper below while others are still in
    // use.
    std::optional<Expose> purse = Class<Purse>().New();
    EXPECT_GIVES(purse->Get("note"), "none");
    purse->Set("kind", Purse::Kind::Leather);
    purse->Set("note", "rent");
    purse->Set("savings", Money{1});
    // Get on a nested record gives a view of the record itself, so a write through it lands in the
    // purse. The same goes for savings behind its pointer, where 1 becomes 300.
    purse->Get("cash").Set("cents", 20);
    purse->Get("savings").Set("cents", 300);
    EXPECT_TRUE(purse->Get("kind") == Purse::Kind::Leather);
    EXPECT_TRUE(purse->Get("kind") != Purse::Kind::Cloth);
    EXPECT_EQ(purse->As<Purse>()->savings->cents, 300);

    // Nested records and plain values behave differently. The cash wrapper stays usable after the
    // purse wrapper is reset, and it sees its own later write of 21. The cents and note wrappers
    // hold what was read at the time, 20 and "rent", whatever is written afterwards.
    const Expose cash = purse->Get("cash");
    const Expose cents = cash.Get("cents");
    const Expose note = purse->Get("note");
    purse->Set("note", nullptr);
    EXPECT_FALSE(purse->As<Purse>()->note);
    purse.reset();
    cash.Set("cents", 21);
    EXPECT_GIVES(cash, "Money 21c");
    EXPECT_GIVES(cents, "int 20");
    EXPECT_GIVES(note, "string rent");
}

TEST_F(ExposeTest, EditsTheAppsOwnRecords) {
    using namespace VantorFramework::SharedData;
    ReflectList<Offer>();
    const Expose offer = Class<OfferData>().New();
    offer.Get("config").Set("reward", 40);
    // Text plus a wrapped number joins into one string, here "Pays 40", before it is stored.
    offer.Get("config").Set("title", "Pays " + offer.Get("config").Get("reward"));
    offer.Get("data").Set("startTimestamp", std::int64_t{1} << 40);
    // 1 shifted by 40 is 1099511627776. Adding 1 gives a Decimal, not a 64-bit integer.
    EXPECT_GIVES(offer.Get("data").Get("startTimestamp") + 1, "Decimal 1099511627777");
    // Even a widening conversion is refused: an int does not go into a 64-bit field.
    EXPECT_FAILS(offer.Get("data").Set("startTimestamp", 1), "InvalidCastError");

    const auto wall = std::make_shared<OfferWallConfig>();
    Wrap(wall).Get("offers").Call("Add", {offer.Get("config")});
    ASSERT_EQ(wall->offers.size(), 1u);
    EXPECT_EQ(wall->offers[0].title, "Pays 40");
    // The whole offer is not an element of this list, so no Add fits and the method counts as
    // missing.
    EXPECT_GIVES(Wrap(wall).Get("offers").Call("Add", {offer}), "missing vector/Add");
}

TEST_F(ExposeTest, IndexersAreChosenByTheirIndicesAndStandInForUnknownNames) {
    const Expose map = Wrap(std::map<std::string, int>());
    map.Set("gold", 5);
    // An index in Objects goes straight to the indexer. A bare string is tried as a member name
    // first, so "Count" reads the size, 2, while Objects{"Count"} reads the entry, 9.
    map.Set(Objects{"Count"}, 9);
    const Expose list = Wrap(std::vector{1, 2});
    list[1] = Wrap(8);

    EXPECT_GIVES(map.Get("gold"), "int 5");
    EXPECT_GIVES(map.Get("Count"), "int 2");
    EXPECT_GIVES(map.Get(Objects{"Count"}), "int 9");
    // When a bare name falls back to the indexer and that fails, the error speaks of a missing
    // member. Only an explicit index lets KeyNotFoundError through.
    EXPECT_GIVES(map.Get("silver"), "missing map/silver");
    EXPECT_GIVES(map.Get(Objects{"silver"}), "KeyNotFoundError");
    EXPECT_FAILS(map.Set("gold", "much"), "missing map/gold");
    EXPECT_GIVES(list.Get(1), "int 8");
    EXPECT_GIVES(list.Get(2), "ArgumentOutOfRangeError");
    EXPECT_FAILS(list.Set(-1, 0), "ArgumentOutOfRangeError");
    EXPECT_GIVES(list.Get(1.0), "missing vector/Indexer");
    EXPECT_GIVES(list.Get(nullptr), "NullReferenceError");
    EXPECT_GIVES(dog.Get(0), "missing Dog/Indexer");
    EXPECT_GIVES(Wrap(Grid()).Get(3), "int 3");
    // Grid registers its Object indexer first, yet 3 goes to the int one. Only an index that is no
    // int, such as 3.0, is left to the general one.
    EXPECT_GIVES(Wrap(Grid()).Get(3.0), "string any cell");
    EXPECT_GIVES(Wrap(Grid()).Get({3, 4}), "int 34");
}

TEST_F(ExposeTest, NewTakesTheMostSpecificConstructor) {
    // A fitting constructor wins when its parameters are more specific. A dog is both INamed and
    // Animal, and Animal wins as the derived type. For {1, 1} both (int, Object) and (Object, int)
    // fit and neither is better, while null cannot be an int and so leaves only the first.
    const std::pair<Objects, const char*> cases[] = {
        {{Wrap("Bo")}, "string Bo"},
        {{dog}, "string named after an animal"},
        {{1, nullptr}, "string first"},
        {{1, 1}, "AmbiguousMatchError"},
        {{}, "missing Samples.Dog/.ctor()"},
        {{1.5, "a", nullptr}, "missing Samples.Dog/.ctor(double, std.string, Base.Object)"},
    };
    for (const auto& [args, outcome] : cases) EXPECT_GIVES(Class<Dog>().New(args).Get("Name"), outcome);
}

TEST_F(ExposeTest, CallTakesTheFirstMethodThatFitsAndThenAnExtension) {
    // Unlike constructors, methods are tried in order of registration: "text" reaches the Object
    // overload of Take before the one for strings. A wrong number of arguments gives
    // ArgumentError, and wrong types give a missing member. An error from inside a method passes
    // through, but one from an extension, as in Trip, ends as a missing member.
    const std::tuple<Expose, const char*, Objects, const char*> cases[] = {
        {dog, "Speak", {}, "string woof"},
        {dog, "Take", {Wrap(1)}, "string int"},
        {dog, "Take", {dog}, "string named Rex"},
        {dog, "Take", {"text"}, "string anything"},
        {dog, "Take", {nullptr}, "string anything"},
        {dog, "Take", {}, "ArgumentError"},
        {dog, "Speak", {1}, "ArgumentError"},
        {dog, "Wide", {std::int64_t{1}}, "string wide"},
        {dog, "Wide", {1}, "missing Dog/Wide"},
        {dog, "Wide", {nullptr}, "missing Dog/Wide"},
        {dog, "Fail", {1}, "IoError"},
        {dog, "Pick", {1}, "missing Dog/Pick"},
        {dog, "ToString", {}, "string Samples.Dog"},
        {Class<Dog>(), "Describe", {1, 1}, "string of one"},
        {Class<Dog>(), "Speak", {}, "missing Dog/Speak"},
        {dog, "Greet", {"hello"}, "string hello Rex"},
        {dog, "Trip", {1}, "missing Dog/Trip"},
        {dog, "Unmarked", {}, "missing Dog/Unmarked"},
        {Class<Dog>(), "Greet", {"hello"}, "missing Dog/Greet"},
        {Wrap(4), "Twice", {}, "int 8"},
        {Wrap("ab"), "Twice", {}, "string abab"},
        {Wrap(4.0), "Twice", {}, "missing double/Twice"},
    };
    for (const auto& [target, name, args, outcome] : cases) EXPECT_GIVES(target.Call(name, args), outcome) << name;

    // With the static flag, an instance wrapper calls static methods and passes its own value as
    // the first argument: Money{3} times 5 is 15 cents.
    Expose statics = Wrap(Money{3});
    statics.SetFlag(Expose::k_StaticMemberFlags);
    EXPECT_GIVES(statics.Call("op_Multiply", {5}), "Money 15c") << "the value goes in front";
}

TEST_F(ExposeTest, AGenericCallPassesOverCandidatesThatFail) {
    EXPECT_GIVES(dog.Call<std::string>("Pick", {"a"}), "string first, text");
    // The first Pick for int raises IoError and is skipped, so the second one answers. A plain
    // Call would have let the error out.
    EXPECT_GIVES(dog.Call<int>("Pick", {1}), "string second, int");
    EXPECT_GIVES((dog.Call<int, std::string>("Pair", {1, "a"})), "string pair");
    EXPECT_GIVES(Wrap(4).Call<int>("Twice"), "int 8");
    EXPECT_GIVES(dog.Call<int>("Pick", {"a"}), "missing Dog/Pick");
    EXPECT_GIVES(dog.Call<float>("Pick", {1.0f}), "missing Dog/Pick");
    EXPECT_GIVES(dog.Call<int>("Take", {1}), "missing Dog/Take");
    // An empty list of types still makes the call generic: the IoError is swallowed and Fail
    // counts as missing.
    EXPECT_GIVES(dog.Call(Types(), "Fail", {1}), "missing Dog/Fail");
}

TEST_F(ExposeTest, CallingAFieldRunsEveryCallbackItHeldAndGivesTheLastResult) {
    // A field whose list of callbacks is empty cannot be called.
    EXPECT_GIVES(dog.Call("listeners", {1}), "missing Dog/listeners");
    std::vector<int> heard;
    rex->listeners.push_back([&](int value) {
        // Clearing the list destroys the stored callback while it runs. The next line still uses
        // its capture and the second callback still has to run, so the call must work on its own
        // copies.
        rex->listeners.clear();
        heard.push_back(value);
        return 0;
    });
    rex->listeners.push_back([](int value) { return value + 1; });
    rex->Fed.Add([&](int value) { heard.push_back(value); });

    // The argument is checked before any callback runs, which is why heard holds no trace of this
    // call.
    EXPECT_GIVES(dog.Call("listeners", {"a"}), "missing Dog/listeners");
    EXPECT_GIVES(dog.Call("listeners", {5}), "int 6");
    EXPECT_GIVES(dog.Call("Fed", {9}), "none");
    EXPECT_GIVES(dog.Call("secret"), "missing Dog/secret");
    EXPECT_THAT(heard, testing::ElementsAre(5, 9));
}

TEST_F(ExposeTest, EnumeratesLazilyAndSurvivesChangesUnderWay) {
    const Expose tricks = dog.Get("tricks");
    for (int trick : {1, 2, 3}) tricks.Call("Add", {Wrap(trick)});
    ASSERT_THAT(rex->tricks, testing::ElementsAre(1, 2, 3));

    std::string seen;
    for (const Expose& trick : tricks) {
        // Shrinking the list during the loop may move its storage, so the enumerator has to go by
        // position. It reads 1, then 5 at position 1, and then stops because position 2 no longer
        // exists.
        rex->tricks = {1, 5};
        rex->tricks.shrink_to_fit();
        seen += trick.ToString();
    }
    const Expose map = Wrap(std::map<std::string, int>{{"a", 7}, {"b", 8}});
    for (const Expose& entry : map) {
        // Removing the entry being visited must neither end the loop nor skip the next entry.
        map.Call("Remove", {entry.Get("Key")});
        seen += entry.Get("Value").ToString();
    }
    // A dog is no collection, and looping over it runs zero times instead of raising an error.
    for (const Expose& none : dog) seen += none.ToString();
    EXPECT_EQ(seen, "1578");

    Expose::Enumerator enumerator = tricks.GetEnumerator();
    // Current has no value until the first MoveNext.
    EXPECT_GIVES(enumerator.Current(), "InvalidOperationError");
    EXPECT_FAILS(enumerator.Reset(), "NotSupportedError");
    EXPECT_TRUE(enumerator.MoveNext());
    enumerator.Dispose();
    EXPECT_FALSE(enumerator.MoveNext());
}

}  // namespace
}  // namespace Samples
