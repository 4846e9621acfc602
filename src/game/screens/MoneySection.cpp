/*
 * Writes one amount to all the texts and reads it back from the first.
 */
#include "game/screens/MoneySection.h"

#include <string>

#include "base/text/NumberText.h"

void MoneySection::SetMoney(int money) {
    for (const auto& text : texts) text->SetText(std::to_string(money));
}

int MoneySection::CurrentMoney() const {
    // Text that does not parse as a number counts as 0.
    return Base::ParseNumber<int>(texts.at(0)->GetText()).value_or(0);
}
