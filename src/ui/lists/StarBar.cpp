#include "ui/lists/StarBar.h"

namespace VantorFramework::Utils::UI {

void StarBar::OnSetUp(const std::pair<int, int>& value) {
    const auto [current, total] = value;
    std::vector<bool> stars;
    for (int star = 0; star < total; ++star) stars.push_back(star < current);
    starsSet->SetUp<StarElement>(std::move(stars));
}

}  // namespace VantorFramework::Utils::UI
