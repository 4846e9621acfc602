#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/Game.h"

/// Runs the loading scene: lights a row of dots over a second, and loads the level at the third from the end.
class SceneLoader final : public Component {
public:
    /// At least three.
    std::vector<Ref<SceneObject>> loadingPoints;

    void OnStart() override;
    void OnFrame() override;

private:
    float counterTimer_ = 0;
    bool isLoadingStart_ = false;
    std::shared_ptr<SceneOperation> loadingOperation_;

    DESCRIBE(SceneLoader, (Component), loadingPoints)
};
