#pragma once

#include <cstdint>

#include "engine/runtime/Clock.h"

/// Three kinds of time, all in seconds from the start of the run. Game time is stretched by `Scale`; unscaled time is
/// not; both stand still within a frame and while the app is paused. Real time never stops. Main thread only.
namespace Engine::Time {

inline constexpr float kPhysicsStep = 0.02f;

/// A longer frame counts as this long, so that a hitch slows the game down instead of skipping a stretch of it.
inline constexpr float kLongestFrame = 0.1f;

/// The game time that this frame covers; inside a physics step, `kPhysicsStep`.
float Delta();
float UnscaledDelta();

double Now();
double Unscaled();
double Real();

/// How far game time has run past the last physics step, as a fraction of a step.
float PhysicsLead();

/// The number of the present frame, from 1. Paused frames don't count.
std::int64_t Frame();

float Scale();
/// Takes effect with the next frame. Below 0 counts as 0.
void SetScale(float scale);

int TargetFrameRate();
/// 0 or less brings back the default of 60.
void SetTargetFrameRate(int framesPerSecond);

/// The clock that the run was given. Any thread may use this and `UtcNow`.
Clock& Source();
DateTime UtcNow();

}  // namespace Engine::Time
