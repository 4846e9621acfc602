#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/observable/StatefulEvent.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "ui/lists/ElementSet.h"

namespace VantorFramework::Utils::UI {

class ITab {
public:
    virtual ~ITab() = default;

    virtual std::string Name() const = 0;
    /// May be null.
    virtual std::shared_ptr<Sprite> Icon() const = 0;
};

class ToolbarButton final : public ElementFor<std::shared_ptr<ITab>> {
public:
    Ref<Text> nameText;
    /// Optional.
    Ref<Image> icon;
    Ref<SceneObject> selectedState;
    Ref<SceneObject> unSelectedState;

    bool Selected() const { return selected_; }
    void SetSelected(bool selected);

private:
    void OnSetUp(const std::shared_ptr<ITab>& tab) override;

    bool selected_ = false;

    DESCRIBE(ToolbarButton, (Element), nameText, icon, selectedState, unSelectedState)
};

/// A tab bar. Its object also carries an `ElementSet` of `ToolbarButton`s.
class Toolbar final : public Component {
public:
    /// Publishes `selectedIndex` before it makes the buttons: call `SetSelected` afterwards to mark one of them.
    void SetUp(std::vector<std::shared_ptr<ITab>> tabs, int selectedIndex);
    /// Notifies every time, also of an index that has no button.
    void SetSelected(int index);
    /// -1 until the first selection.
    IStatefulEvent<int>& SelectedTab() { return selectedTab_; }

private:
    ElementSet& TabsSet() const { return *Ref<ElementSet>(GetComponent<ElementSet>()); }
    void OnTabClick(ElementFor<std::shared_ptr<ITab>>& clicked);

    StatefulEvent<int> selectedTab_{-1};

    DESCRIBE(Toolbar, (Component))
};

}  // namespace VantorFramework::Utils::UI
