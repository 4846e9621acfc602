#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/Game.h"

class Block;

/// On the root of a road part with blocks: gives each row of them a colour of its own.
class RoadPartColors final : public Component {
public:
    /// One object for each row, with the row's blocks below it.
    std::vector<Ref<SceneObject>> rows;

    /// One row, at random, takes `main`; with no other colours they all do. Raises `ArgumentOutOfRangeError` when the
    /// colours run out.
    void Colorize(Color main, const std::vector<Color>& othersColors);

    /// The number of blocks in the row of the main colour.
    int RowCount() const { return rowCount_; }

    void OnCreate() override;

private:
    std::vector<std::vector<Ref<Block>>> blocks_;
    int rowCount_ = 0;

    DESCRIBE(RoadPartColors, (Component), rows)
};

/// The palette without `main`, in its order.
std::vector<Color> OtherColors(std::vector<Color> palette, Color main);
