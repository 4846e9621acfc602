/*
 * Turns clock readings into the times of the run. `BeginFrame` takes one reading and adds it to
 * the sums, `NextPhysicsStep` then pays game time out in fixed steps, and the `Time` functions
 * read the result from the run's `TimeState`.
 */
#include "engine/runtime/Time.h"

#include <algorithm>
#include <utility>

#include "engine/math/Math.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/TimeState.h"

namespace Engine {

void TimeState::Start(std::shared_ptr<Clock> source) {
    clock = std::move(source);
    origin = lastReading = clock->Seconds();
}

void TimeState::BeginFrame(bool running) {
    const double reading = clock->Seconds();
    // `lastReading` moves on in paused frames too, so the first frame after a pause does not count
    // the pause.
    const double sinceLast = reading - std::exchange(lastReading, reading);
    const double elapsed = running ? std::min<double>(sinceLast, Time::kLongestFrame) : 0;
    frame += running;
    unscaled += elapsed;
    game += elapsed * scale;
    physicsLead += elapsed * scale;
    unscaledDelta = static_cast<float>(elapsed);
    delta = static_cast<float>(elapsed * scale);
}

bool TimeState::NextPhysicsStep() {
    // A lead of 0.05 s gives two steps and keeps 0.01 s for later frames. The call that returns
    // false also switches `Delta` back to the frame's own length.
    inPhysicsStep = physicsLead + kTolerance >= Time::kPhysicsStep;
    if (inPhysicsStep) physicsLead -= Time::kPhysicsStep;
    return inPhysicsStep;
}

namespace Time {
namespace {

constexpr float kLargestScale = 100;

TimeState& State() {
    return RunState<TimeState>();
}

}  // namespace

float Delta() {
    return State().inPhysicsStep ? kPhysicsStep : State().delta;
}

float UnscaledDelta() {
    return State().unscaledDelta;
}

double Now() {
    return State().game;
}

double Unscaled() {
    return State().unscaled;
}

double Real() {
    return Source().Seconds() - State().origin;
}

float PhysicsLead() {
    // Clamped because `kTolerance` can leave the lead slightly below 0.
    return Clamp01(static_cast<float>(State().physicsLead / kPhysicsStep));
}

std::int64_t Frame() {
    return State().frame;
}

float Scale() {
    return State().scale;
}

void SetScale(float scale) {
    // The comparison is false for NaN as well, which therefore becomes 0; 250 becomes 100.
    State().scale = scale > 0 ? std::min(scale, kLargestScale) : 0;
}

int TargetFrameRate() {
    return State().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : TimeState::kDefaultFrameRate;
}

Clock& Source() {
    return *State().clock;
}

DateTime UtcNow() {
    return Source().UtcNow();
}

}  // namespace Time
}  // namespace Engine
