#pragma once

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Text.h"
#include "game/Game.h"

/// The label that floats up from points just gained.
class PointLabel final : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Text> tmpText;

    /// Launches a copy of `original`, whose root has a `PointLabel`, under `container`.
    static void Spawn(const SceneObject& original, Transform* container, int points, float time, float moveYOffset);

    /// Rises and fades for `time` seconds, then destroys its object.
    void Launch(std::string text, float time, float moveYOffset);

private:
    DESCRIBE(PointLabel, (Component), group, tmpText)
};
