/*
 * Finds the current level's place in its block once at start, then numbers the markers and
 * highlights those passed.
 */
#include "game/screens/LevelsProgress.h"

#include <cstdint>
#include <string>

#include "game/save/SaveController.h"

void LevelsProgress::OnStart() {
    if (levels.empty()) return;
    const std::int64_t level = SaveController::GetCurrentLevel();
    // With 5 markers, level 7 has place 1: the numbers start at 6, and 1 marker is highlighted, or
    // 2 with `isColorCurrentLevel`.
    const std::int64_t place = (level - 1) % std::ssize(levels);
    const std::int64_t passed = place + (isColorCurrentLevel ? 1 : 0);

    for (int i = 0; i < std::ssize(levelsText); ++i) levelsText[i]->SetText(std::to_string(level - place + i));
    for (int i = 0; i < passed; ++i) {
        levels[i]->texture = currentLevelTexture;
        if (i < std::ssize(levelsText)) levelsText[i]->color = currentLevelColorText;
    }
    for (int i = 0; i < passed - 1 && i < std::ssize(backgrounds); ++i) backgrounds[i]->color = currentLevelColor;
}
