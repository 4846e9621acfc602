#pragma once

#include "game/finish/FinishLevelController.h"
#include "game/level/LevelController.h"
#include "game/road/RoadGenerator.h"
#include "game/runner/PlayerMoveController.h"
#include "game/screens/LevelUIController.h"
#include "game/screens/LoseController.h"
#include "game/stack/CollectBoard.h"

namespace Testing {

/// Handles to the main components of the level that is loaded. They empty when its scene goes.
struct LevelView {
    /// Finds them again when they are empty. True when it thereby found a new level.
    bool Refresh();

    explicit operator bool() const { return static_cast<bool>(level); }

    Vec3 RunnerPosition() const { return runner->GetTransform().Position(); }
    int StackSize() const { return static_cast<int>(board->CollectedBlocks().size()); }
    bool ShowsWin() const { return ui->finishElementsContainer->ActiveInHierarchy(); }

    Ref<LevelController> level;
    Ref<LevelUIController> ui;
    Ref<RoadGenerator> road;
    Ref<PlayerMoveController> runner;
    Ref<CollectBoard> board;
    Ref<FinishLevelController> finish;
    Ref<LoseController> lose;
};

}  // namespace Testing
