#include "ui/lists/SimpleToggle.h"

namespace VantorFramework::Utils::UI {

void SimpleToggle::SetValue(bool value) {
    isOn = value;
    SetGraphics();
}

void SimpleToggle::Toggle() {
    isOn = !isOn;
    onValueChanged.Raise(isOn);
    SetGraphics();
}

void SimpleToggle::SetGraphics() {
    enabledStateObject->SetActive(isOn);
    disabledStateObject->SetActive(!isOn);
}

}  // namespace VantorFramework::Utils::UI
