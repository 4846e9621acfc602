#pragma once

#include <vector>

#include "base/events/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

/// When one of the ordinary road parts may appear.
struct LevelAccess {
    /// The first level that has it.
    int Level = 0;
    Ref<SceneObject> RoadPart;
    /// Bonus roads have one colour, so such a part must not carry a gate.
    bool IsCanBonus = false;

    DESCRIBE(LevelAccess, (), Level, RoadPart, IsCanBonus)
};

/// Builds a level's road along +x, all in one frame: parts picked at random among those unlocked, chained by their
/// `RoadPoint`s and coloured as they are placed, then the run-up, the multiplier segments and the end wall.
class RoadGenerator final : public Component {
public:
    int baseLevelPartCount = 10;
    /// One more part every this many levels.
    int onCountLevelIncrease = 4;
    std::vector<LevelAccess> roadParts;
    /// By how much a segment's multiplier exceeds the one before.
    float finishStep = 0.2f;
    /// Each level of the score upgrade adds a segment.
    float defaultFinishPartCount = 20;
    /// Templates: the run-up, a segment with its `FinishPart`, and the end wall with its `FinishDonePart`.
    Ref<SceneObject> finishRoad;
    Ref<SceneObject> finishPart;
    Ref<SceneObject> finishDonePart;
    /// The scene's own start road. The first part attaches at its first `RoadPoint`.
    Ref<SceneObject> startPart;

    Event<> GenerateComplete;

    /// Both raise `ArgumentOutOfRangeError` when the saved level has unlocked no part that fits.
    void Generate(Color mainColor, const std::vector<Color>& anotherColors);
    void GenerateBonus(Color color);

    Vec3 StartPosition() const { return startPart->GetTransform().Position(); }
    /// Where the run-up begins.
    Vec3 FinishPosition() const { return finishPosition_; }
    float FinishStep() const { return finishStep; }
    float DefaultFinishAmount() const { return defaultFinishPartCount * finishStep; }

private:
    void BuildRoad(Color mainColor, bool isBonus);
    void BuildFinish(Vec3 position);
    /// Gives the place where the next part attaches.
    Vec3 Place(const SceneObject& part, Vec3 position);

    int currentFinishStep_ = 0;
    std::vector<Color> allColors_;
    /// The main colour of the next part: a gate changes it.
    Color lastMainColor_;
    Vec3 finishPosition_;

    DESCRIBE(RoadGenerator, (Component), baseLevelPartCount, onCountLevelIncrease, roadParts, finishStep,
             defaultFinishPartCount, finishRoad, finishPart, finishDonePart, startPart)
};
