#pragma once

#include <functional>
#include <string_view>

#include "game/road/Block.h"
#include "support/AdsTest.h"
#include "support/Driver.h"
#include "support/LevelView.h"

namespace Testing {

/// The fixture for the game's rules: the shipped level scene, with the SDK booted.
class LevelTest : public AdsTest, public LevelView {
protected:
    /// Loads the level and waits until its start screen takes taps. `adjust` runs before the road is built.
    void Open(int levelNumber = 1, const std::function<void()>& adjust = {});
    /// The same with this many ordinary parts; with none, the run-up follows the start road.
    void OpenWithParts(int count, int levelNumber = 1);

    /// Taps to start the level.
    void Start() { user.Tap(Driver::FreeSpot()); }
    /// Lets the driver play until `condition` holds, which it tells.
    [[nodiscard]] bool DriveUntil(const std::function<bool()>& condition, double limitSeconds = 120);

    /// A new block far from the road, of the colour to collect or of another.
    Block& NewBlock(bool matches = true);
    /// Has the board meet this many new blocks.
    void Collect(int count, bool matches = true);
    /// Clears the road of blocks and coins, so that the score is the test's alone.
    void ClearRoad();

    /// The first active object of this name. Throws when there is none.
    static SceneObject& Find(std::string_view name);

    Driver driver;

private:
    Ref<SceneObject> blockTemplate_;
};

}  // namespace Testing
