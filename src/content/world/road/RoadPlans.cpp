/*
 * Holds the table of road plans and the lanes of the start road as constants. Callers get a view
 * of the table itself but a copy of the start lanes. The signs are not checked here: a wrong one
 * only throws when the road is laid out, so a new plan has to be built once to be tested.
 */
#include "content/world/road/RoadPlans.h"

namespace Content {

namespace {

// Names for `isForBonusLevels`, so that a line of the table can be read without counting its
// fields.
constexpr bool kBonusToo = true;
// Needed for "Gate" and "GuardedGate", but also set on plans without a gate, such as "Swap".
constexpr bool kNoBonus = false;

// clang-format off
constexpr RoadPlan kPlans[] = {
    {"Lanes", 1, kBonusToo,     {"aaaaaaaaaaaa",
                                 "bbbbbbbbbbbb",
                                 "cccccccccccc"}},

    {"Fork", 1, kBonusToo,      {"aaaaaaaaaaaa",
                                 ".o..o..o..o.",
                                 "bbbbbbbbbbbb"}},

    {"Snake", 1, kBonusToo,     {"aaaa................",
                                 "......o.aaaa.o......",
                                 "................aaaa"}},

    {"Swap", 1, kNoBonus,       {"aaaaaa......bbbbbb",
                                 "bbbbbb......aaaaaa",
                                 "......o.o.o......."}},

    {"Gate", 1, kNoBonus,       {"aaaaaaaa.......",
                                 "bbbbbbbb......|",
                                 "cccccccc......."}},

    {"Island", 2, kBonusToo,    {"aaaaaaaaaaaa",
                                 ".....X......",
                                 "bbbbbbbbbbbb"}},

    {"Shuffle", 3, kBonusToo,   {"aaaaaaa.......ccccccc",
                                 "bbbbbbb.......aaaaaaa",
                                 "ccccccc.......bbbbbbb"}},

    {"Funnel", 3, kNoBonus,     {"aaaaa......X......",
                                 "bbbbb....o.o.o.o.o",
                                 "ccccc......X......"}},

    {"Saw", 4, kNoBonus,        {"..S........aaaaaaaaaa",
                                 "...........bbbbbbbbbb",
                                 "...........cccccccccc"}},

    {"Treasure", 5, kBonusToo,  {"o.o.o.......aaaaaa",
                                 "aaaaaa..o.o.o.o.o.",
                                 "o.o.o.......o.o.o."}},

    {"Slalom", 6, kNoBonus,     {"..X........aaaaa........X..",
                                 "..X..........X..........X..",
                                 "aaaaa........X........aaaaa"}},

    {"GuardedGate", 7, kNoBonus, {"o.o.o.o.......",
                                  "...X.........|",
                                  "aaaaaaa......."}},

    {"Weave", 8, kBonusToo,     {"aaaaa.....bbbbb.....bbbbb",
                                 "bbbbb.....aaaaa.....ccccc",
                                 "ccccc.....ccccc.....aaaaa"}},

    {"Scissors", 9, kNoBonus,   {"..S...o.o.o............",
                                 "....aaaaaaaa......aaaaa",
                                 "......o.o.o...S........"}},

    {"Gauntlet", 10, kNoBonus,  {"aaaaa.......X......bbbbb......",
                                 "..X.......o.o.o......X........",
                                 "bbbbb.......X......aaaaa.....S"}},
};

// A letter for each lane makes three separate rows. The 14 signs and the start's lead-in of 5 come
// to 19 cells.
constexpr Lanes kStart{"aaaaaaaaaaaaaa",
                       "bbbbbbbbbbbbbb",
                       "cccccccccccccc"};
// clang-format on

}  // namespace

// Has to stay a view of static storage: the callbacks in `AddRoadTemplates` keep references to its
// elements.
std::span<const RoadPlan> RoadPlans() {
    return kPlans;
}

// The copy is cheap and stays valid, as it holds three views of string literals.
Lanes StartLanes() {
    return kStart;
}

}  // namespace Content
