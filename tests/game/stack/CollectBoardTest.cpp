/*
 * Puts a board into a running level and checks what its stack of blocks, its battery and the level
 * do as blocks are picked up, lost or pushed. Tests either drive over a road with parts or clear
 * it and hand blocks over through Collect, whose second argument false gives a block that does not
 * match. Checks come after Frames or Seconds, because destruction, the bonus and the tweens take
 * effect as frames pass. Board fields such as batteryBonus are set before the blocks they apply to
 * are collected.
 */
#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scenes.h"
#include "game/road/Coin.h"
#include "game/road/RoadPartColors.h"
#include "game/road/StaticDeadBlock.h"
#include "game/stack/Battery.h"
#include "support/LevelTest.h"

namespace {

class CollectBoardTest : public Testing::LevelTest {
protected:
    float Charge() const { return board->battery->slider->Value(); }
    static Color Paint(const Component& component) { return component.GetComponent<MeshRenderer>()->GetColor(); }
};

TEST_F(CollectBoardTest, RunningOverARowStacksItLatestLowestAndPraisesIt) {
    OpenWithParts(1);
    ASSERT_TRUE(DriveUntil([&] { return StackSize() == 1; }));
    const Ref<SceneObject> first = board->CollectedBlocks().front();
    // A fresh block's scale serves twice: its height spaces the stack, and its whole scale is what
    // the pulse must return to.
    const Vec3 scale = NewBlock().GetTransform().LocalScale();
    EXPECT_FALSE(ui->greatLabel->Owner().ActiveSelf());

    ASSERT_TRUE(DriveUntil([&] { return ui->greatLabel->Owner().ActiveSelf(); }));
    EXPECT_GE(StackSize(), first->GetComponent<Block>()->Parent()->RowCount());
    EXPECT_THAT(board->greatTexts, testing::Contains(ui->greatLabel->GetText()));
    EXPECT_EQ(board->CollectedBlocks().back(), first);
    // The list runs from the lowest block to the highest, so the first one picked up ends at the
    // back, StackSize() steps up. One step is a block's height plus the spacing.
    EXPECT_NEAR(first->GetTransform().LocalPosition().y, StackSize() * (scale.y + board->spacing), 1e-4f);
    EXPECT_GE(level->Score(), StackSize());

    Seconds(0.6);
    EXPECT_EQ(first->GetTransform().LocalScale(), scale) << "the pulse ends where it began";
}

TEST_F(CollectBoardTest, AWrongBlockCostsNothingThenABlockAndTheChargeThenTheLevel) {
    Open();
    ClearRoad();
    Start();
    Collect(2);
    Collect(1, false);
    EXPECT_EQ(StackSize(), 2) << "the start is protected";

    // Protection lasts for immortalTime, so the same wrong block that was harmless above now
    // counts.
    Seconds(board->immortalTime + 0.1);
    // This is a copy, so stack[0] can still be asked after the board drops that block; the Ref
    // turns false once its object is destroyed.
    const std::vector<Ref<SceneObject>> stack = board->CollectedBlocks();
    EXPECT_GT(Charge(), 0);
    Collect(1, false);
    Frames();
    EXPECT_FALSE(stack[0]);
    EXPECT_THAT(board->CollectedBlocks(), testing::ElementsAre(stack[1]));
    EXPECT_EQ(Charge(), 0);
    EXPECT_EQ(board->postEffectVolume->vignette.intensity, board->intensityVignette);

    // This one takes the last block. With the stack empty, the next wrong block loses the level.
    Collect(1, false);
    EXPECT_FALSE(level->IsLose());
    Collect(1, false);
    EXPECT_TRUE(level->IsLose());
}

TEST_F(CollectBoardTest, AFullBatteryMakesEveryBlockMatchUntilItIsDrained) {
    // The numbers place both edges: 100 blocks at 0.01 add up to 1 with the bonus still off, and
    // block 101 starts it. Draining 1 by 0.001 takes 1000 frames, so the bonus is still on after
    // 1000 and over 11 frames later.
    Open(1, [&] { board->batteryBonus = 0.01f, board->batterySpentOnBonus = 0.001f; });
    const Ref<Block> onRoad = NewBlock(false);
    Collect(100);
    Frames();
    EXPECT_FALSE(board->IsBonusBatteryActive());
    Collect(1);
    Frames();
    ASSERT_TRUE(board->IsBonusBatteryActive());
    EXPECT_EQ(onRoad->CurrentColor(), level->CurrentMainColor());
    EXPECT_EQ(Paint(*onRoad), level->bonusColor);
    EXPECT_EQ(board->GetTransform().LocalScale().z, board->batteryBonusZSize);

    const Color gate = OtherColors(level->colors, level->MainColor()).front();
    level->SetMainColor(gate);
    Frames(1000);
    EXPECT_EQ(runner->playerMeshRenderer->GetColor(), level->bonusColor) << "a gate waits for the end of the bonus";
    Frames(11);
    ASSERT_FALSE(board->IsBonusBatteryActive());
    EXPECT_EQ(level->CurrentMainColor(), gate);
    EXPECT_EQ(runner->playerMeshRenderer->GetColor(), gate);
    EXPECT_EQ(Paint(board->CollectedBlocks().front()->GetTransform()), gate);
    EXPECT_EQ(Paint(*onRoad), Color::Black());
    EXPECT_EQ(board->GetTransform().LocalScale(), Vec3(1));

    // The loose block no longer matches, so without protection this would shorten the stack of
    // 101.
    board->TryCollect(*onRoad);
    EXPECT_EQ(StackSize(), 101) << "the end of the bonus is protected";
}

TEST_F(CollectBoardTest, OnlyANearObstacleDodgesAndOnlyDuringTheBonus) {
    OpenWithParts(30, 11);
    const std::vector<StaticDeadBlock*> obstacles = Scenes::FindAll<StaticDeadBlock>();
    ASSERT_GE(obstacles.size(), 2u);
    Transform& near = obstacles.front()->GetTransform();
    const Vec3 place = near.LocalPosition();
    runner->GetTransform().SetPosition(near.Position() - Vec3(13, 0, 0));
    ClearRoad();
    // A second near the obstacle without the bonus is the control: nearness alone must not move
    // it.
    Seconds(1);
    EXPECT_EQ(near.LocalPosition(), place);

    board->SetOnBattery();
    Seconds(2);
    // The obstacle may dodge to either side, so only the distance along z is compared.
    EXPECT_NEAR(std::abs(near.LocalPosition().z - place.z), 2.5f, 0.3f);
    EXPECT_FALSE(obstacles.back()->IsMoved());
}

TEST_F(CollectBoardTest, TheBoardAndTheStackPickUpACoinOnce) {
    OpenWithParts(20, 4);
    // With no charge gained per block, collecting 60 of them cannot start the bonus.
    board->batteryBonus = 0;
    Collect(60);
    Frames(2);
    const std::vector<Coin*> coins = Scenes::FindAll<Coin>();
    ASSERT_GE(coins.size(), 3u);
    const Vec3 places[] = {board->blockContainer->Position(),
                           board->CollectedBlocks().back()->GetTransform().Position() - kUp,
                           NewBlock().GetTransform().Position() - kUp / 2.0f};
    // Refs show which coins were destroyed, where the raw pointers in the vector would dangle.
    const Ref<Coin> atBoard = coins[0], atTop = coins[1], atLooseBlock = coins[2];
    for (int i = 0; i < 3; ++i) coins[i]->GetTransform().SetPosition(places[i]);

    const int score = level->Score();
    Frames(5);
    EXPECT_FALSE(atBoard || atTop);
    EXPECT_TRUE(atLooseBlock);
    // Two coins at one point each, still only two points after five frames, so neither is counted
    // twice.
    EXPECT_EQ(level->Score(), score + 2);
}

TEST_F(CollectBoardTest, APushGrowsFromTheBottomOfTheStackToItsTop) {
    OpenWithParts(0);
    Collect(5);
    Frames(2);
    board->PushBlocks(10);
    for (int i = 0; i < 5; ++i) {
        const Vec3 velocity = board->CollectedBlocks()[i]->GetComponent<PhysicsBody>()->Velocity();
        // A push of 10 over 5 blocks grows by 10 / 5 = 2 a block: 2, 4, 6, 8 and 10 times
        // pushVector.
        EXPECT_LT(glm::distance(velocity, board->pushVector * (2.0f * (i + 1))), 1e-4f) << i;
    }
}

TEST_F(CollectBoardTest, ListensToTheLevelUntilItIsDestroyed) {
    OpenWithParts(0);
    const std::vector<HandlerList*> events{&level->LevelStart, &level->ChangeLose, &level->ChangeMainColor};
    // Counts the handlers on each event that belong to one listener, or all of them when given
    // null.
    const auto listeners = [&](const Tracked* listener) {
        std::vector<int> counts;
        for (HandlerList* event : events) {
            int& count = counts.emplace_back(0);
            event->VisitTargets([&](Handle& target) { count += !listener || target.Target() == listener; });
        }
        return counts;
    };
    EXPECT_EQ(listeners(board.Get()), std::vector(3, 1));
    const std::vector<int> before = listeners(nullptr);

    Destroy(*board);
    Frames(1);
    std::vector<int> after = listeners(nullptr);
    // Adding one back to each count must give the old counts, so the board's handlers are gone and
    // the others' remain.
    std::ranges::transform(after, after.begin(), [](int count) { return count + 1; });
    EXPECT_EQ(after, before);
}

}  // namespace
