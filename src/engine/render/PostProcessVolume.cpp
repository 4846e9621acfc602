/*
 * Lists each volume in its class's roster from `OnEnable` until `OnDisable`.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/Roster.h"

namespace Engine {

void PostProcessVolume::OnEnable() {
    Roster<PostProcessVolume>::Join(*this);
}

void PostProcessVolume::OnDisable() {
    Roster<PostProcessVolume>::Leave(*this);
}

}  // namespace Engine
