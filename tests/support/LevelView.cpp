/*
 * Looks up the level's components only while `level` is empty, so that handle alone decides
 * whether a search is due and whether it succeeded.
 */
#include "support/LevelView.h"

#include "engine/scene/Scenes.h"

namespace Testing {

bool LevelView::Refresh() {
    if (level) return false;
    level = Scenes::Find<LevelController>();
    if (!level) return false;
    ui = Scenes::Find<LevelUIController>();
    road = Scenes::Find<RoadGenerator>();
    runner = Scenes::Find<PlayerMoveController>();
    board = Scenes::Find<CollectBoard>();
    finish = Scenes::Find<FinishLevelController>();
    lose = Scenes::Find<LoseController>();
    return true;
}

}  // namespace Testing
