#pragma once

#include <functional>
#include <vector>

#include "base/text/Format.h"
#include "base/types/TypeName.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"

namespace Utils {

/// The first active `T` of the loaded scenes. Null, with an error in the log, when there is none.
template <class T>
T* FindComponent() {
    T* found = Scenes::Find<T>();
    if (!found) Log::Error(Format("Cannot find component: {0}", ShortTypeName(typeid(T))));
    return found;
}

bool IsPointerOverUIObject();

void SetStateGameObjects(const std::vector<Ref<SceneObject>>& objects, bool state);

/// Shows the numbers from `start` up to `goal` in at most a hundred quick steps, and `goal` itself last.
Routine CountUp(int start, int goal, std::function<void(int)> show);

/// Does nothing while vibration is switched off.
void Vibrate(int milliseconds);

}  // namespace Utils
