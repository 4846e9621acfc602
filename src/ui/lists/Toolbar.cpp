#include "ui/lists/Toolbar.h"

#include <algorithm>

namespace VantorFramework::Utils::UI {

void ToolbarButton::SetSelected(bool selected) {
    selected_ = selected;
    selectedState->SetActive(selected);
    unSelectedState->SetActive(!selected);
}

void ToolbarButton::OnSetUp(const std::shared_ptr<ITab>& tab) {
    nameText->SetText(tab->Name());
    if (icon) icon->sprite = tab->Icon();
}

void Toolbar::SetUp(std::vector<std::shared_ptr<ITab>> tabs, int selectedIndex) {
    SetSelected(selectedIndex);
    TabsSet().SetUp<ToolbarButton>(std::move(tabs), this, &Toolbar::OnTabClick);
}

void Toolbar::SetSelected(int index) {
    int place = 0;
    for (ToolbarButton* button : TabsSet().GetActiveElements<ToolbarButton>()) button->SetSelected(place++ == index);
    selectedTab_.SetValue(index);
}

void Toolbar::OnTabClick(ElementFor<std::shared_ptr<ITab>>& clicked) {
    const std::vector<ToolbarButton*> buttons = TabsSet().GetActiveElements<ToolbarButton>();
    const auto found = std::find(buttons.begin(), buttons.end(), &clicked);
    if (found != buttons.end()) SetSelected(static_cast<int>(found - buttons.begin()));
}

}  // namespace VantorFramework::Utils::UI
