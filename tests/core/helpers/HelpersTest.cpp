/*
 * Tries the free helper functions on small inputs whose results can be worked out by hand,
 * including cycles, null dependencies, empty lists and division by zero.
 */
#include <map>

#include "core/helpers/ExtentionMethods.h"
#include "core/helpers/GeometryHelper.h"
#include "support/EngineTest.h"

namespace VantorFramework::Core::ExtentionMethods {
namespace {

using HelpersTest = Testing::EngineTest;

TEST_F(HelpersTest, SortsDependenciesFirst) {
    std::map<char, std::string> needs = {{'A', "BC"}, {'B', "D"}, {'C', "D"}, {'X', "Y"}, {'Y', "X"}};
    const auto dependencies = [&](char item) { return needs[item]; };
    // A needs B and C, and both need D, which gives D, B, C, A. B and C are drawn in though they
    // were not asked for, and D, asked for as well, appears once.
    EXPECT_THAT(TopologicalSort(std::string("AD"), dependencies, true), testing::ElementsAreArray(std::string("DBCA")));
    // Without the last argument a cycle is cut where it closes, so Y comes out before X; with it
    // the cycle throws.
    EXPECT_THAT(TopologicalSort(std::string("X"), dependencies), testing::ElementsAre('Y', 'X'));
    EXPECT_THROW(TopologicalSort(std::string("X"), dependencies, true), Error);

    const int item = 0;
    // A null dependency is passed over and does not show up in the result.
    const auto onlyNull = [](const int*) { return std::vector<const int*>{nullptr}; };
    EXPECT_THAT(TopologicalSort(std::vector{&item}, onlyNull), testing::ElementsAre(&item));
}

TEST_F(HelpersTest, ShuffleAndRandomReachEveryOutcome) {
    std::set<std::string> orders;
    std::set<int> picks;
    // With six equally likely orders, 200 rounds miss one of them less than once in a trillion
    // runs.
    for (int i = 0; i < 200; ++i) {
        std::string list = "abc";
        Shuffle(list);
        orders.insert(list);
        picks.insert(Random(std::set{1, 2, 3}));
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(picks, testing::ElementsAre(1, 2, 3));
    // An empty list gives the element type's default value.
    EXPECT_EQ(Random(std::vector<int>()), 0);
}

TEST_F(HelpersTest, PathsAndArithmetic) {
    // Only the last extension goes, and a dot in a folder's name does not count as one.
    EXPECT_EQ(RemoveExtention("Configs/Main.old.json"), "Configs/Main.old");
    EXPECT_EQ(RemoveExtention("a.b/c"), "a.b/c");
    // The input lies outside its range and is not clamped: 15 is 1.5 times the way from 0 to 10,
    // so 100 + 1.5 * 100 = 250.
    EXPECT_EQ(Remap(15, 0, 10, 100, 200), 250);
    // The quotient is rounded to three decimals, and dividing by zero gives 0.
    EXPECT_EQ(DivideFloat(1, 3), 0.333f);
    EXPECT_EQ(DivideFloat(1, 0), 0);
    // 1.5 squared is 2.25, and times 100 that makes 225.
    EXPECT_EQ(BigPow(1.5f, 100, 2), 225);
    EXPECT_NEAR(Helpers::GeometryHelper::LookRotation2D({0, 1}, {0, 0}), 0, 1e-4);
}

}  // namespace
}  // namespace VantorFramework::Core::ExtentionMethods
