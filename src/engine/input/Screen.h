#pragma once

#include "engine/math/Math.h"

/// The surface the app is shown on, in pixels from the bottom left. The window keeps it up to date; without one it is
/// 540x960 until it is set.
namespace Engine::Screen {

/// Never less than 1, whatever was set.
int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);

/// Pixels to one of the desktop's points: 2 on a high-density display.
float Density();
void SetDensity(float density);

/// What a notch or a system bar takes from each edge, as a fraction of the screen's width or height.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// The part of the screen that nothing covers.
Rect SafeArea();
void SetSafeInsets(Insets insets);

}  // namespace Engine::Screen
