/*
 * Checks the block palette and the road plans by their numbers alone, then has a driver play a
 * whole level and measures how long it lasts and what it earns. The level test opens the level
 * first and steps it with DriveUntil, whose result is asserted so that later readings are taken
 * only once the awaited state is reached.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "content/world/Palette.h"
#include "content/world/road/RoadPlans.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "game/save/SaveController.h"
#include "game/shop/StartLevelController.h"
#include "support/LevelTest.h"

namespace Content {
namespace {

using namespace Engine;

// Raising each channel to 2.2 roughly undoes display gamma, and the weights sum to 1, so white
// gives 1 and black 0. Alpha is not counted.
float Luminance(Color color) {
    return glm::dot(glm::pow(Vec3(color.r, color.g, color.b), Vec3(2.2f)), Vec3(0.2126f, 0.7152f, 0.0722f));
}

TEST(PaletteTest, TheColoursToCollectDifferInLightness) {
    // Each colour is held against the one before it, so the palette has to run from lightest to
    // darkest.
    for (std::size_t i = 1; i < Palette::kBlocks.size(); ++i) {
        EXPECT_GT(Luminance(Palette::kBlocks[i - 1]), 1.7f * Luminance(Palette::kBlocks[i])) << i;
    }
}

/// Each plan's rows are dealt their colours at random, so a played level tries only one of them.
TEST(RoadPlansTest, EveryRowLeavesRoomForItsLaneChanges) {
    struct Place {
        int cell;
        int lane;
    };
    for (const RoadPlan& plan : RoadPlans()) {
        const int length = static_cast<int>(plan.lanes[0].size());
        // The loops below index all lanes by the first one's length, so a lane of another length
        // has to end the test here.
        for (const std::string_view lane : plan.lanes) ASSERT_EQ(std::ssize(lane), length) << plan.name;
        for (const char row : {'a', 'b', 'c'}) {
            std::optional<Place> last;
            for (int cell = 0; cell < length; ++cell) {
                for (int lane = 0; lane < 3; ++lane) {
                    if (plan.lanes[lane][cell] != row) continue;
                    if (last && last->lane != lane) {
                        // Counts the cells strictly between two blocks of one letter: one lane
                        // over needs 4, two lanes need 6. After a block at cell 3 in lane 0, the
                        // next in lane 2 may come at cell 10 at the earliest.
                        EXPECT_GE(cell - last->cell - 1, 2 + 2 * std::abs(lane - last->lane))
                            << plan.name << ", row " << row << ", cell " << cell;
                    }
                    last = {cell, lane};
                }
            }
        }
    }
}

using FirstLevelTest = Testing::LevelTest;

TEST_F(FirstLevelTest, GoodPlayIsShortReachesTheBonusFillsTheBarAndBuysAnUpgrade) {
    Open();
    driver.tapsPerSecond = 5;
    const double start = Time::Now();
    ASSERT_TRUE(DriveUntil([&] { return board->IsBonusBatteryActive(); }, 25));
    ASSERT_TRUE(DriveUntil([&] { return finish->IsFinish(); }));
    EXPECT_NEAR(Time::Now() - start, 35, 10);
    EXPECT_GT(finish->ForceOnFinishing(), 0.9f);

    ASSERT_TRUE(DriveUntil([&] { return ShowsWin(); }));
    EXPECT_LT(finish->MaxFinishScore(), road->DefaultFinishAmount() * 0.75f);
    // Inactive objects are searched too, so the controller is found even while its object is
    // switched off.
    EXPECT_GE(SaveController::GetMoney(), Scenes::Find<StartLevelController>(Inactive::Include)->KickUpgradePrice());
}

}  // namespace
}  // namespace Content
