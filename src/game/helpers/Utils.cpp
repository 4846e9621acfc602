#include "game/helpers/Utils.h"

#include <cstdint>

#include "engine/canvas/pointer/Raycast.h"
#include "engine/input/Input.h"
#include "game/save/SaveController.h"
#include "ui/device/Vibration.h"

namespace Utils {

bool IsPointerOverUIObject() {
    // Counting what the picture that the pointer was aimed at showed there: a window that has closed since was there.
    return CanvasesCatch(Input::PointerPosition(), Input::PointerPicture());
}

void SetStateGameObjects(const std::vector<Ref<SceneObject>>& objects, bool state) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(state);
}

Routine CountUp(int start, int goal, std::function<void(int)> show) {
    const std::int64_t step = (std::int64_t{goal} - start) / 100 + 1;
    for (std::int64_t value = start; value < goal; value += step) {
        show(static_cast<int>(value));
        co_yield WaitSeconds{0.01f};
    }
    show(goal);
}

void Vibrate(int milliseconds) {
    if (SaveController::GetVibrationState()) VantorFramework::Utils::Vibration::Vibrate(milliseconds);
}

}  // namespace Utils
