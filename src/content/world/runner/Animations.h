#pragma once

#include <memory>

#include "engine/animation/AnimationGraph.h"

/// The runner's animations. Beside the figure's joints they move the board's "Handle", and "CameraMount" and
/// "CameraAim", the two points from which the camera's poses are measured.
namespace Content {

std::shared_ptr<const Engine::AnimationGraph> IdleAnimation();
/// The states "Run", "Fall", "Kick" and "Cheer", under a second layer that keeps the hands on the handle.
std::shared_ptr<const Engine::AnimationGraph> RunAnimation();

}  // namespace Content
