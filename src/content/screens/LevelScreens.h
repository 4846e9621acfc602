#pragma once

class CollectBoard;
class FinishLevelController;
class LevelController;

namespace Content {

/// Builds every screen of the level scene, with the shop, the settings, the sound player and the SDK's bootstrap
/// object, and sets all the fields of these three that have to do with screens. Call it while the scene is assembled.
void BuildLevelScreens(LevelController& level, FinishLevelController& finish, CollectBoard& board);

}  // namespace Content
