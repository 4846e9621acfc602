#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

/// Keeps its rectangle on the part of the screen that nothing covers. Its parent covers the whole screen.
class SafeArea final : public Component {
public:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    DESCRIBE(SafeArea, (Component))
};

}  // namespace Engine
