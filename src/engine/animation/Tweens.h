#pragma once

#include "engine/animation/Tween.h"

namespace Engine {

class CanvasGroup;
class RectTransform;
class Transform;

/// To a position in the world.
Tween MoveTo(Transform& transform, Vec3 position, float seconds);
Tween ScaleTo(Transform& transform, Vec3 localScale, float seconds);

/// To an anchored position, or along one axis of it.
Tween SlideTo(RectTransform& rect, Vec2 position, float seconds);
Tween SlideToX(RectTransform& rect, float x, float seconds);
Tween SlideToY(RectTransform& rect, float y, float seconds);

Tween FadeTo(CanvasGroup& group, float alpha, float seconds);

}  // namespace Engine
