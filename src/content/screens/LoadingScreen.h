#pragma once

#include "content/style/Elements.h"

namespace Content {

/// Builds all of the loading scene, which goes on to the level by itself.
void BuildLoadingScreen();

/// The loading screen's sky. A level fades in from the same one.
Engine::Image& AddBackdrop(Style::Node parent);

}  // namespace Content
