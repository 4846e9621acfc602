#include "game/road/Coin.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

void Coin::OnStart() {
    const Vec3 angles = visibleObject->EulerAngles();
    visibleObject->SetEulerAngles({angles.x, angles.y, static_cast<float>(Random::Range(0, 360))});
}

void Coin::OnFrame() {
    // The z angle is applied first, so adding to it is a turn about the coin's own axis.
    const Quat turn = glm::angleAxis(glm::radians(Time::Delta() * rotationSpeed), kForward);
    visibleObject->SetLocalRotation(glm::normalize(visibleObject->LocalRotation() * turn));
}
