/*
 * Checks the generated road: the number and choice of its parts, how their paths join, the colours
 * of the blocks and the finish segments. Parts() recovers the placed parts by matching object
 * names with the generator's list. PassableRoadTest then drives each part at several speed
 * upgrades, and DrivenRoadTest checks the driver that this relies on.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/finish/FinishDonePart.h"
#include "game/finish/FinishPart.h"
#include "game/road/MovebleDeadBlock.h"
#include "game/road/RoadPartColors.h"
#include "game/road/SwitchColorPart.h"
#include "support/LevelTest.h"

namespace {

class RoadGeneratorTest : public Testing::LevelTest {
protected:
    const LevelAccess* AccessOf(const SceneObject& part) const {
        // A placed part carries the name of its template, so the name leads back to the entry;
        // anything else gives null.
        const auto found = std::ranges::find(road->roadParts, part.Name(),
                                             [](const LevelAccess& access) { return access.RoadPart->Name(); });
        return found == road->roadParts.end() ? nullptr : &*found;
    }

    /// The ordinary parts, in the order placed.
    std::vector<SceneObject*> Parts() const {
        std::vector<SceneObject*> parts;
        Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
            if (!object.Parent() && AccessOf(object)) parts.push_back(&object);
            // Returning false keeps the search going, so it visits all objects instead of stopping
            // at the first match.
            return false;
        });
        return parts;
    }
};

TEST_F(RoadGeneratorTest, ChainsAsManyUnlockedPartsAsTheLevelAsksFor) {
    // The second number is how many parts the level has beyond the base count.
    for (const auto& [number, extraParts] : {std::pair{1, 0}, {4, 0}, {5, 1}, {9, 2}, {10, 2}}) {
        SCOPED_TRACE(number);
        Open(number);
        EXPECT_EQ(std::ssize(Parts()), road->baseLevelPartCount + extraParts);
        for (const SceneObject* part : Parts()) {
            EXPECT_LE(AccessOf(*part)->Level, number);
            // Levels divisible by five are bonus levels and may use only parts that allow it.
            EXPECT_TRUE(number % 5 != 0 || AccessOf(*part)->IsCanBonus);
        }

        std::vector<BezierPath*> paths = Scenes::FindAll<BezierPath>();
        // Sorted along the road, so that neighbours in the list are neighbours on the ground.
        std::ranges::sort(paths, {}, [](BezierPath* path) { return path->PointAt(0).x; });
        for (std::size_t i = 1; i < paths.size(); ++i) {
            EXPECT_LT(glm::distance(paths[i - 1]->PointAt(paths[i - 1]->Length()), paths[i]->PointAt(0)), 0.01f);
        }
        EXPECT_NEAR(road->FinishPosition().x, paths.back()->PointAt(0).x, 0.01f);
    }
}

TEST_F(RoadGeneratorTest, EveryPartHasOneRowOfTheColourThatTheGatesBeforeItLeave) {
    OpenWithParts(40, 11);
    // Carries the colour the runner has at each part: it starts as the level's main colour and
    // changes at each gate passed.
    Color wanted = level->MainColor();
    int gates = 0;
    std::set<std::ptrdiff_t> placesOfWanted;
    for (const SceneObject* part : Parts()) {
        if (const auto* colors = part->GetComponent<RoadPartColors>()) {
            std::vector<Color> rows;
            for (const auto& row : colors->rows) rows.push_back(row->GetComponentInChildren<Block>()->Color());
            // A count of 1 for each row means that no two rows of a part share a colour.
            for (const Color color : rows) EXPECT_EQ(std::ranges::count(rows, color), 1) << part->Name();
            EXPECT_THAT(rows, testing::Contains(wanted)) << part->Name();
            placesOfWanted.insert(std::ranges::find(rows, wanted) - rows.begin());
        }
        if (const auto* gate = part->GetComponent<SwitchColorPart>()) {
            // The panel may be translucent, so its alpha is set to 1 before comparing it with
            // block colours.
            const Color shown = gate->colorPanel->color.WithAlpha(1);
            // Stores the gate's colour as the new wanted one and compares the old one with it: a
            // gate must change the colour.
            EXPECT_NE(std::exchange(wanted, shown), shown);
            ++gates;
        }
    }
    EXPECT_GT(gates, 0);
    // The right row must turn up in at least three different places, or a player could stay in one
    // lane.
    EXPECT_GE(placesOfWanted.size(), 3u);
}

TEST_F(RoadGeneratorTest, ABonusLevelIsAllInTheBonusColour) {
    Open(5);
    // Without any blocks the loop below would pass without checking anything.
    ASSERT_THAT(Scenes::FindAll<Block>(), testing::Not(testing::IsEmpty()));
    for (const Block* block : Scenes::FindAll<Block>()) ASSERT_EQ(block->CurrentColor(), level->bonusColor);
    EXPECT_EQ(level->CurrentMainColor(), level->bonusColor);
}

TEST_F(RoadGeneratorTest, TheScoreUpgradeAddsRisingSegmentsBeforeTheWall) {
    Preferences::SetInt("score_level", 3);
    Open();
    const std::vector<FinishPart*> segments = Scenes::FindAll<FinishPart>();
    std::vector<std::string> labels;
    for (const FinishPart* segment : segments)
        labels.push_back(segment->standObjectText->GetComponent<Text>()->GetText());
    ASSERT_EQ(labels.size(), 23u);
    // Each segment adds 0.2 to the multiplier: index 9 gives 1 + 9 × 0.2 = 2.8, and index 22 gives
    // 5.4.
    EXPECT_THAT((std::vector{labels[0], labels[1], labels[2], labels[22]}),
                testing::ElementsAre("x1.00", "x1.20", "x1.40", "x5.40"));
    EXPECT_EQ(segments[9]->Score(), 2.8f);
    EXPECT_GT(Scenes::Find<FinishDonePart>()->GetTransform().Position().x,
              segments.back()->GetTransform().Position().x);
}

/// By the level of the speed upgrade.
class PassableRoadTest : public Testing::LevelTest, public testing::WithParamInterface<int> {};

TEST_P(PassableRoadTest, EveryPartCanBeRunThriceInARowWithoutAMistake) {
    Preferences::SetInt("speed_level", GetParam());
    Open();
    // A copy, because each Open below loads a new level and cuts its list down to one part.
    const std::vector<LevelAccess> parts = road->roadParts;
    EXPECT_GE(parts.size(), 10u);
    for (const LevelAccess& part : parts) {
        // The changes are made while the level opens, before the road is built from them. The road
        // then consists of one part three times over, with no battery bonus or immortal time to
        // hide a mistake.
        Open(1, [&] {
            road->roadParts = {{.RoadPart = part.RoadPart}};
            road->baseLevelPartCount = 3;
            board->batteryBonus = 0;
            board->immortalTime = 0;
        });
        // A mistake that does not lose the level still shows in the vignette, so both are checked.
        const auto madeMistake = [&] { return level->IsLose() || board->postEffectVolume->vignette.intensity > 0; };
        // Stops at the first mistake, so that the distance in the message below tells where it
        // happened.
        EXPECT_TRUE(DriveUntil([&] { return madeMistake() || finish->IsFinishing(); })) << part.RoadPart->Name();
        EXPECT_FALSE(madeMistake()) << part.RoadPart->Name() << ", " << runner->lastDistance << " m into it";
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PassableRoadTest, testing::Values(0, 15, 120));

/// The road as the tests' driver takes it.
using DrivenRoadTest = Testing::LevelTest;

TEST_F(DrivenRoadTest, SetsOffOnlyOnceItHasSeenEverySawSwing) {
    const auto sawOf = [](const LevelAccess& part) {
        return part.RoadPart->GetComponentInChildren<MovebleDeadBlock>(Inactive::Include);
    };
    double loaded = 0;
    float swing = 0;
    Open(9, [&] {
        loaded = Time::Now();
        // Keeps only parts with a saw, so whichever parts are chosen, the driver has one to watch.
        std::erase_if(road->roadParts, [&](const LevelAccess& part) { return !sawOf(part); });
        // One swing goes there and back, hence twice the move time.
        swing = 2 * sawOf(road->roadParts.front())->moveTime;
    });
    ASSERT_TRUE(DriveUntil([&] { return level->IsLevelStart(); }));
    EXPECT_GE(Time::Now() - loaded, swing);
}

}  // namespace
