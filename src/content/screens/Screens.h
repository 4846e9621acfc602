#pragma once

#include "content/style/Spot.h"

class CollectBoard;
class FinishLevelController;
class LevelController;
class LevelUIController;

/// The pieces of `BuildLevelScreens`. Each adds its objects to `parent` and hands them to the controllers it is given.
namespace Content {

void AddStartScreen(Style::Node parent, LevelUIController& ui);
void AddShop(Style::Node parent, LevelUIController& ui);
void AddSettings(Style::Node parent);
void AddRunScreen(Style::Node parent, LevelUIController& ui, CollectBoard& board);
void AddKickScreen(Style::Node parent, LevelUIController& ui, FinishLevelController& finish);
void AddWinScreen(Style::Node parent, LevelUIController& ui, LevelController& level, FinishLevelController& finish);
void AddLoseScreen(Style::Node parent, LevelController& level);
/// The counter that all screens share, and the coins that fly to it.
void AddMoney(Style::Node parent, LevelUIController& ui);
void AddPointLabels(Style::Node parent, LevelController& level, FinishLevelController& finish);

/// A canvas of its own, over the screens, that uncovers the scene at its start and covers it for a switch.
void AddSceneFade();

}  // namespace Content
