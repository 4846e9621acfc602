/*
 * Steps a SceneLoader through its ten dots and counts how often it loads the level.
 */
#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/loading/SceneLoader.h"
#include "support/EngineTest.h"

namespace {

using SceneLoaderTest = Testing::EngineTest;

TEST_F(SceneLoaderTest, LightsTheDotsInTurnAndLoadsTheLevelOnceAtTheThirdFromTheEnd) {
    int loads = 0;
    Scenes::Add(kLevelScene, [&] { ++loads; });
    SceneObject& object = SceneObject::Create("Loader");
    // The loader outlives the load it triggers, so the last dots can still be checked.
    object.KeepAcrossLoads();
    auto& dots = object.AddComponent<SceneLoader>().loadingPoints;
    for (int i = 0; i < 10; ++i) dots.emplace_back(object.AddChild("Dot"));
    const auto lit = [&] { return std::ranges::count_if(dots, [](const auto& dot) { return dot->ActiveSelf(); }); };

    Frames();
    EXPECT_EQ(lit(), 1);
    // One dot lights at once and another every 0.1 s: 7 after 0.65 s, and the eighth, which loads
    // the level, before 0.75 s.
    Seconds(0.65);
    EXPECT_EQ(lit(), 7);
    EXPECT_EQ(loads, 0);
    Seconds(0.1);
    EXPECT_EQ(loads, 1);
    Seconds(0.2);
    EXPECT_EQ(lit(), 10);
    EXPECT_EQ(loads, 1);
}

}  // namespace
