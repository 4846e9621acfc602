#pragma once

#include <utility>

#include "ui/lists/ElementSet.h"

namespace VantorFramework::Utils::UI {

class StarElement final : public ElementFor<bool> {
public:
    Ref<SceneObject> activeStar;

private:
    void OnSetUp(const bool& on) override { activeStar->SetActive(on); }

    DESCRIBE(StarElement, (Element), activeStar)
};

/// A row of stars. Its value is how many are lit and how many there are.
class StarBar final : public ElementFor<std::pair<int, int>> {
public:
    Ref<ElementSet> starsSet;

private:
    void OnSetUp(const std::pair<int, int>& value) override;

    DESCRIBE(StarBar, (Element), starsSet)
};

}  // namespace VantorFramework::Utils::UI
