/*
 * Loads a level for a test, lets the driver play it, and makes blocks that can be given to the
 * board without a run. Open has to come first, since it fills the LevelView handles that NewBlock
 * and Collect read. The level number travels through Preferences, so it is stored before the scene
 * loads.
 */
#include "support/LevelTest.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/road/RoadPartColors.h"

namespace Testing {

void LevelTest::Open(int levelNumber, const std::function<void()>& adjust) {
    Preferences::SetInt("current_level", levelNumber);
    Scenes::Load(kLevelScene);
    Frames();
    if (!Refresh()) throw Error("The level did not load");
    if (adjust) adjust();
    Frames();

    AwaitSdk();
    // The driver watches the road from its start, as a player does who looks before the first tap.
    const auto isReady = [&] { return driver.Watch(), User::CanTap(Find("SettingsButton")); };
    if (!RunUntil(isReady)) throw Error("The start screen stays covered");
}

void LevelTest::OpenWithParts(int count, int levelNumber) {
    // At level 11, with `onCountLevelIncrease` at 5, a count of 3 gives a base of 3 - 10 / 5 = 1.
    Open(levelNumber, [&] { road->baseLevelPartCount = count - (levelNumber - 1) / road->onCountLevelIncrease; });
}

bool LevelTest::DriveUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked first, so the driver sends nothing more once it holds.
    return RunUntil([&] { return condition() || (driver.Act(), false); }, limitSeconds);
}

Block& LevelTest::NewBlock(bool matches) {
    const auto isBlock = [](SceneObject& object) { return object.GetComponent<Block>() != nullptr; };
    for (const LevelAccess& access : road->roadParts) {
        // The first block found, even an inactive one, serves as the template for later calls too.
        if (!blockTemplate_) blockTemplate_ = access.RoadPart->Search(Inactive::Include, isBlock);
    }
    Block& block = *Instantiate(*blockTemplate_, Vec3(0, 0, 100), Quat()).GetComponent<Block>();
    block.Colorize(matches ? level->CurrentMainColor() : Color::Black(), *level->startRoad);
    return block;
}

void LevelTest::Collect(int count, bool matches) {
    for (int i = 0; i < count; ++i) board->TryCollect(NewBlock(matches));
}

void LevelTest::ClearRoad() {
    for (Collider* collider : Scenes::FindAll<Collider>()) {
        const Block* block = collider->GetComponent<Block>();
        // Blocks already collected stay, as does whatever is neither a block nor a coin.
        if (block ? !block->IsCollected() : collider->Owner().Tag() == Tags::kCoin) collider->Owner().SetActive(false);
    }
}

SceneObject& LevelTest::Find(std::string_view name) {
    return *Ref(Scenes::FindByName(name));
}

}  // namespace Testing
