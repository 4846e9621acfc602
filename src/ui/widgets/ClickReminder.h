#pragma once

#include <string>

#include "core/Framework.h"
#include "engine/canvas/controls/Button.h"

namespace VantorFramework::Utils::UI {

/// A badge that a tap puts away, and that is back at the first start more than `durationHours` later. The time of the
/// tap is kept in the preferences, under the name of this component's object.
class ClickReminder final : public Component {
public:
    Ref<Button> button;
    int durationHours = 24;
    Ref<SceneObject> reminderIcon;

    void OnStart() override;

private:
    std::string PreferenceKey() const { return Owner().Name() + "_reminder"; }
    void OnClick();

    DESCRIBE(ClickReminder, (Component), button, durationHours, reminderIcon)
};

}  // namespace VantorFramework::Utils::UI
