#pragma once

#include <vector>

#include "engine/canvas/graphics/Text.h"
#include "game/Game.h"

/// Shows one amount of money in several places.
class MoneySection final : public Component {
public:
    /// At least one.
    std::vector<Ref<Text>> texts;

    void SetMoney(int money);
    /// What the first text shows, which trails the saved money during a count-up.
    int CurrentMoney() const;

private:
    DESCRIBE(MoneySection, (Component), texts)
};
