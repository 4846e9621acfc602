/*
 * Both entry points meet in `BuildRoad`, which filters the templates by the saved level and
 * threads one position through the `Place` calls: each takes the joint to attach at and returns
 * the next. `lastMainColor_` travels the same way, so the order of placing decides the colours.
 * `GenerateComplete` is raised last, when the end wall stands.
 */
#include "game/road/RoadGenerator.h"

#include <cmath>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/finish/FinishPart.h"
#include "game/helpers/EnumerableExtensions.h"
#include "game/road/RoadPartColors.h"
#include "game/road/RoadPoint.h"
#include "game/road/SwitchColorPart.h"
#include "game/save/SaveController.h"

void RoadGenerator::Generate(Color mainColor, const std::vector<Color>& anotherColors) {
    allColors_.push_back(mainColor);
    allColors_.insert(allColors_.end(), anotherColors.begin(), anotherColors.end());
    BuildRoad(mainColor, false);
}

void RoadGenerator::GenerateBonus(Color color) {
    BuildRoad(color, true);
}

void RoadGenerator::BuildRoad(Color mainColor, bool isBonus) {
    lastMainColor_ = mainColor;
    const int currentLevel = SaveController::GetCurrentLevel();
    std::vector<Ref<SceneObject>> availableParts;
    for (const LevelAccess& access : roadParts) {
        if (access.Level <= currentLevel && (access.IsCanBonus || !isBonus)) availableParts.push_back(access.RoadPart);
    }

    Vec3 position = Ref(startPart->GetComponentInChildren<RoadPoint>())->GetTransform().Position();
    // The integer division drops the remainder: by default level 1 gives 10 parts, level 4 still
    // 10 and level 5 gives 10 + 4 / 4 = 11.
    const int count = baseLevelPartCount + (currentLevel - 1) / onCountLevelIncrease;
    for (int i = 0; i < count; ++i) position = Place(*EnumerableExtensions::GetRandomElement(availableParts), position);
    BuildFinish(position);
    GenerateComplete.Raise();
}

void RoadGenerator::BuildFinish(Vec3 position) {
    finishPosition_ = position;
    position = Place(*finishRoad, position);

    const int scoreLevel = SaveController::GetScoreLevel();
    Log::Info(std::to_string(scoreLevel));
    const float count = defaultFinishPartCount + static_cast<float>(scoreLevel);
    // The counter is a field because `Place` reads it for the multiplier: with a step of 0.2 the
    // first segment gets 1 and the fourth 1 + 0.2 * 3 = 1.6.
    for (currentFinishStep_ = 0; static_cast<float>(currentFinishStep_) < count; ++currentFinishStep_) {
        position = Place(*finishPart, position);
    }
    Place(*finishDonePart, position);
}

Vec3 RoadGenerator::Place(const SceneObject& part, Vec3 position) {
    SceneObject& instance = Instantiate(part, Vec3(), Quat());
    // Taken before a gate on this part changes `lastMainColor_`, so the gate picks a colour other
    // than the one in force up to it.
    const std::vector<Color> otherColors = OtherColors(allColors_, lastMainColor_);
    if (auto* colors = instance.GetComponent<RoadPartColors>()) colors->Colorize(lastMainColor_, otherColors);
    if (auto* gate = instance.GetComponent<SwitchColorPart>()) lastMainColor_ = gate->Colorize(otherColors);
    if (auto* segment = instance.GetComponent<FinishPart>()) {
        // In hundredths, as its label has it: the result would otherwise read "x2.8000002".
        segment->SetScore(std::round((1 + finishStep * static_cast<float>(currentFinishStep_)) * 100) / 100);
    }

    // The start marker must come first: it moves the whole part, and only then is the finish
    // marker's world position the real joint. With the joint at x = 30 and a start marker at local
    // x = -5, the root goes to 35. A part without a finish marker hands back the position it was
    // given.
    for (const RoadPoint* point : instance.GetComponentsInChildren<RoadPoint>()) {
        if (point->PointType() == RoadPoint::Type::Finish) {
            position = point->GetTransform().Position();
        } else {
            instance.GetTransform().SetPosition(position - point->GetTransform().LocalPosition());
        }
    }
    return position;
}
