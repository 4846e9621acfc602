#pragma once

#include <cstdint>

#include "core/Framework.h"
#include "engine/canvas/Canvas.h"

namespace VantorFramework::Core {

/// Names the root canvas that a window lives under.
enum class CanvasType : std::int32_t { Window, HUD };
DESCRIBE_ENUM(CanvasType, Window, HUD)

class IRootCanvas {
public:
    virtual ~IRootCanvas() = default;

    virtual Canvas& GetCanvas() const = 0;
};

}  // namespace VantorFramework::Core
