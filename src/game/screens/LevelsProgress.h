#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "game/Game.h"

/// A row of markers for the block of levels that holds the current one, with those passed so far highlighted.
class LevelsProgress final : public Component {
public:
    /// The connectors between the markers.
    std::vector<Ref<RawImage>> backgrounds;
    /// A marker for each level of a block.
    std::vector<Ref<RawImage>> levels;
    std::vector<Ref<Text>> levelsText;
    /// The look of a passed marker, of its number and of a passed connector.
    std::shared_ptr<Texture> currentLevelTexture;
    Color currentLevelColorText;
    Color currentLevelColor;
    /// Whether the current level's own marker counts as passed.
    bool isColorCurrentLevel = false;

    void OnStart() override;

private:
    DESCRIBE(LevelsProgress, (Component), backgrounds, levels, levelsText, currentLevelTexture, currentLevelColorText,
             currentLevelColor, isColorCurrentLevel)
};
