/*
 * Gathers the blocks of each row once, at creation, and `Colorize` then shuffles rows and colours
 * separately, so that chance decides which row gets which.
 */
#include "game/road/RoadPartColors.h"

#include <cstddef>

#include "base/errors/Error.h"
#include "game/helpers/EnumerableExtensions.h"
#include "game/road/Block.h"

void RoadPartColors::OnCreate() {
    for (const Ref<SceneObject>& row : rows) {
        const std::vector<Block*> found = row->GetComponentsInChildren<Block>();
        blocks_.emplace_back(found.begin(), found.end());
    }
}

void RoadPartColors::Colorize(Color main, const std::vector<Color>& othersColors) {
    const auto shuffledRows = EnumerableExtensions::RandomShuffle(blocks_);
    const auto colors = EnumerableExtensions::RandomShuffle(othersColors);
    rowCount_ = shuffledRows.empty() ? 0 : static_cast<int>(shuffledRows.front().size());
    for (std::size_t i = 0; i < shuffledRows.size(); ++i) {
        const bool isMain = i == 0 || colors.empty();
        // Row 0 has the main colour and row i takes colour i - 1, so three rows need two others.
        // Rows before the failing one are already painted when this throws.
        if (!isMain && i > colors.size()) throw ArgumentOutOfRangeError(Owner().Name() + " has more rows than colours");
        for (const Ref<Block>& block : shuffledRows[i]) block->Colorize(isMain ? main : colors[i - 1], *this);
    }
}

std::vector<Color> OtherColors(std::vector<Color> palette, Color main) {
    std::erase(palette, main);
    return palette;
}
