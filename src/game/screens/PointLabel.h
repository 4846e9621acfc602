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

    /// Rises and fades for `time` seconds, then destroys its object.
    void Launch(std::string text, float time, float moveYOffset);

private:
    DESCRIBE(PointLabel, (Component), group, tmpText)
};
