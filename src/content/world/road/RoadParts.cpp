/*
 * Turns the road plans into scene objects. Each plan is registered as a template under a path made
 * from its name, and the same path fetches it later, so registering has to come before loading.
 * One layout routine serves these parts and the start road alike: it walks the lanes sign by sign,
 * groups blocks into rows by letter, and sizes the road by the longest lane.
 */
#include "content/world/road/RoadParts.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "content/world/road/Gate.h"
#include "content/world/road/Obstacles.h"
#include "content/world/road/Pavement.h"
#include "content/world/road/Pickups.h"
#include "content/world/road/RoadPlans.h"
#include "engine/assets/Resources.h"
#include "game/road/RoadPartColors.h"

namespace Content {

namespace {

/// Free cells before a plan: time to change lanes, and a safe place for a second chance to begin.
constexpr int kLeadIn = 8;
constexpr int kStartLeadIn = 5;
/// The road goes on behind the start, for the camera.
constexpr int kTilesBehindStart = 3;

std::string PathOf(const RoadPlan& plan) {
    return fmt::format("Road/{}", plan.name);
}

/// Builds the road, all that the lanes put on it, the path and the end marker.
void LayOut(SceneObject& part, const Lanes& lanes, int leadIn) {
    auto& colors = part.AddComponent<RoadPartColors>();
    std::map<char, Ref<SceneObject>> rows;
    const auto rowOf = [&](char letter) -> SceneObject& {
        // Rows join `colors.rows` in the order in which their letters first turn up, lane by lane:
        // for "Swap", 'a' and then 'b'. Later blocks of a letter go to the same row, whichever
        // lane they stand in.
        if (!rows[letter]) rows[letter] = colors.rows.emplace_back(AddNode(part, "Row"));
        return *rows[letter];
    };

    int cells = 0;
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        int cell = leadIn;
        for (const char sign : lanes[lane]) {
            // The middle of the cell: after a lead-in of 8, the first sign stands at 8.5 cells.
            // Lanes 0, 1 and 2 lie at +1, 0 and -1 lane widths, so left is +z.
            const Vec3 at((static_cast<float>(cell++) + 0.5f) * kCellLength, 0,
                          static_cast<float>(1 - lane) * kLaneWidth);
            switch (sign) {
                case 'a':
                case 'b':
                case 'c': AddBlock(rowOf(sign), at); break;
                case 'o': AddCoin(part, at); break;
                case 'X': AddSpikes(part, at); break;
                case 'S': AddSaw(part, at, -at.z); break;
                case '|': AddGate(part, at.x); break;
                case '.': break;
                default: throw ArgumentError(fmt::format("A road plan has the unknown sign '{}'", sign));
            }
        }
        cells = std::max(cells, cell);
    }

    // Rounds up to whole tiles of four cells, with at least one cell free at the end. A plan of 12
    // signs ends at cell 20: 21 / 4 + 0.9 = 6.15 gives 6 tiles. The start ends at 19: 20 / 4 + 0.9
    // = 5.9 gives 5, where adding a full 1 would waste a tile.
    const int tiles = static_cast<int>(static_cast<float>(cells + 1) * kCellLength / kTileLength + 0.9f);
    const float length = static_cast<float>(tiles) * kTileLength;
    AddPavement(part, tiles);
    AddPath(part, length);
    AddEndMarker(part, length);
}

}  // namespace

void AddRoadTemplates() {
    for (const RoadPlan& plan : RoadPlans()) {
        // The reference is to an element of the static table, not to the loop's variable, so the
        // callback may run long after the loop.
        Resources::AddTemplate(PathOf(plan), [&plan]() -> SceneObject& {
            SceneObject& part = SceneObject::Create("Part");
            AddStartMarker(part);
            LayOut(part, plan.lanes, kLeadIn);
            return part;
        });
    }
}

std::vector<LevelAccess> LoadRoadParts() {
    std::vector<LevelAccess> parts;
    for (const RoadPlan& plan : RoadPlans()) {
        parts.push_back({plan.firstLevel, Resources::Load<SceneObject>(PathOf(plan)), plan.isForBonusLevels});
    }
    return parts;
}

SceneObject& BuildStartRoad() {
    SceneObject& road = SceneObject::Create("StartRoad");
    // Ends at the origin, where the pavement from `LayOut` begins. The path begins there too, so
    // these tiles are only to be seen.
    AddPavement(road, kTilesBehindStart, -kTilesBehindStart * kTileLength);
    LayOut(road, StartLanes(), kStartLeadIn);
    return road;
}

}  // namespace Content
