#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Has the renderer, should this run ever get one, draw the canvases.
void ConnectCanvasDrawing();

}  // namespace Engine
