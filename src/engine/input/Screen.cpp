/*
 * Stores the surface's size, density and insets for the run. Sizes and densities out of range are
 * corrected when set, insets when read.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/runtime/RunState.h"

namespace Engine::Screen {
namespace {

struct State {
    int width = 540;
    int height = 960;
    float density = 1;
    Insets insets;
};

}  // namespace

int Width() {
    return RunState<State>().width;
}

int Height() {
    return RunState<State>().height;
}

Vec2 Size() {
    return Vec2(Width(), Height());
}

void SetSize(int width, int height) {
    State& state = RunState<State>();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}

float Density() {
    return RunState<State>().density;
}

void SetDensity(float density) {
    // NaN fails the comparison as well and gives 1.
    RunState<State>().density = density > 0 ? density : 1;
}

Rect SafeArea() {
    const Insets& insets = RunState<State>().insets;
    const Vec2 min(Clamp01(insets.left), Clamp01(insets.bottom));
    const Vec2 max(1 - Clamp01(insets.right), 1 - Clamp01(insets.top));
    // Opposite insets may add up to more than 1: left 0.7 and right 0.6 give a width of 0, not a
    // negative one.
    return {min * Size(), glm::max(max - min, 0.0f) * Size()};
}

void SetSafeInsets(Insets insets) {
    RunState<State>().insets = insets;
}

}  // namespace Engine::Screen
