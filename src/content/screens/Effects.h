#pragma once

#include "content/style/Spot.h"
#include "engine/canvas/CanvasGroup.h"

/// The small movements that keep the game's screens alive.
namespace Content {

/// Swells to `scale` and back, without end.
void AddPulse(Style::Node node, float scale, float seconds);
/// Moves by `offset` and back, without end.
void AddSway(Style::Node node, Engine::Vec2 offset, float seconds);
/// Springs to its size whenever it is shown.
void AddPopIn(Style::Node node);
void Tilt(Style::Node node, float degrees);

Engine::CanvasGroup& AddFade(Style::Node node);
/// The same for something with buttons: they take no taps until they have faded in.
Engine::CanvasGroup& AddGuardedFade(Style::Node node);

}  // namespace Content
