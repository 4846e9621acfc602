#pragma once

#include <vector>

#include "game/road/RoadGenerator.h"

namespace Content {

/// Adds the template "Road/<name>" for each of the `RoadPlans`.
void AddRoadTemplates();
/// Those templates, each with the levels it is for.
std::vector<LevelAccess> LoadRoadParts();

/// The scene's own first stretch, with its `RoadPartColors` and the runner's first path, which begins at the origin.
SceneObject& BuildStartRoad();

}  // namespace Content
