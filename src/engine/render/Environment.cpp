/*
 * Keeps enabled environments in their roster, and takes them out when disabled.
 */
#include "engine/render/Environment.h"

#include "engine/render/Roster.h"

namespace Engine {

void Environment::OnEnable() {
    Roster<Environment>::Join(*this);
}

void Environment::OnDisable() {
    Roster<Environment>::Leave(*this);
}

}  // namespace Engine
