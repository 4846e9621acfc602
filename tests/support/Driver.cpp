#include "support/Driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/storage/Preferences.h"

namespace Testing {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFramesPerDecision = 4;
/// How far ahead it looks, in seconds.
constexpr float kHorizon = 1.6f;
/// It weighs this many lines on either side of the middle.
constexpr int kLinesPerSide = 4;
/// How fast the finger moves, in screen widths a frame, and about how long it takes to get anywhere.
constexpr float kFingerSpeed = 0.05f;
constexpr float kFingerDelay = 0.06f;

/// Making for one place across the road, and after a while for another.
struct Plan {
    float fromZ;
    float firstZ;
    float switchTime;
    float secondZ;
    /// Of the runner's sideways easing.
    float rate;

    float Ease(float from, float to, float seconds) const {
        return to + (from - to) * std::exp(-rate * std::max(0.0f, seconds - kFingerDelay));
    }

    float ZAt(float time) const {
        if (time <= switchTime) return Ease(fromZ, firstZ, time);
        return Ease(Ease(fromZ, firstZ, switchTime), secondZ, time - switchTime);
    }

    /// By how much it clears the thing; below 0 it touches.
    float Clearance(const Encounter& encounter) const {
        const float a = ZAt(encounter.begins);
        const float b = ZAt(encounter.ends);
        return std::max(encounter.minZ - std::max(a, b), std::min(a, b) - encounter.maxZ);
    }
};

/// What touching it is worth. A near miss of something harmful costs a share of that, so lines keep their distance.
float Worth(Encounter::Kind kind, float clearance, bool triesToLose) {
    using enum Encounter::Kind;
    const float worth = kind == Obstacle ? -500 : kind == WrongBlock ? -8 : 1;
    if (clearance < 0) return (triesToLose ? -worth : worth) * (1 + std::min(-clearance, 0.2f));
    constexpr float kMargin = 0.12f;
    return worth < 0 && !triesToLose && clearance < kMargin ? worth * 0.3f * (1 - clearance / kMargin) : 0;
}

}  // namespace

Vec2 Driver::FreeSpot() {
    return Screen::Size() * Vec2(0.5f, 0.5f);
}

void Driver::Act() {
    if (view_.Refresh()) road_.reset();
    if (!view_ || view_.level->IsLose() || view_.finish->IsFinish()) {
        if (Input::PointerHeld()) Input::Send(Input::PointerRelease{Input::PointerPosition()});
        return;
    }
    ++frame_;
    if (view_.finish->IsFinishing()) {
        TapForceBar();
    } else if (!Input::PointerHeld()) {
        Input::Send(Input::PointerPress{FreeSpot()});
    } else if (view_.level->IsLevelStart()) {
        Drag();
    } else {
        Input::Send(Input::PointerRelease{Input::PointerPosition()});
    }
}

void Driver::TapForceBar() {
    if (Input::PointerHeld()) {
        Input::Send(Input::PointerRelease{Input::PointerPosition()});
    } else if (tapsPerSecond > 0 && frame_ % (kFramesPerSecond / tapsPerSecond) == 0) {
        Input::Send(Input::PointerPress{FreeSpot()});
    }
}

void Driver::Drag() {
    if (!road_) road_.emplace(view_);
    road_->Watch();
    if (frame_ % kFramesPerDecision == 0) line_ = ChooseLine();

    const PlayerMoveController& runner = *view_.runner;
    const float widths = (line_ - runner.currentRoadMove) / runner.moveSpeed * runner.screenSizeMove;
    Vec2 finger = Input::PointerPosition();
    finger.x += std::clamp(widths, -kFingerSpeed, kFingerSpeed) * Screen::Size().x;
    if (finger.x > 0 && finger.x < Screen::Size().x) {
        Input::Send(Input::PointerMove{finger});
    } else {
        Input::Send(Input::PointerRelease{Input::PointerPosition()});
    }
}

float Driver::ChooseLine() const {
    const PlayerMoveController& runner = *view_.runner;
    const float speed =
        runner.forwardSpeed + runner.upgradeForwardSpeed * static_cast<float>(Preferences::GetInt("speed_level"));
    const std::vector<Encounter> encounters = road_->Within(kHorizon, speed);
    const float middleZ = runner.closetPath->PointAt(runner.lastDistance).z + runner.pathOffset.z;
    const float z = view_.RunnerPosition().z;
    const float lineWidth = 0.95f * runner.possibleMoveDistance / kLinesPerSide;

    float bestLine = line_;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (int first = -kLinesPerSide; first <= kLinesPerSide; ++first) {
        const float line = static_cast<float>(first) * lineWidth;
        for (int second = -kLinesPerSide; second <= kLinesPerSide; second += 2) {
            for (const float switchTime : {0.25f, 0.55f, 0.9f}) {
                const Plan plan{z, middleZ - line, switchTime, middleZ - static_cast<float>(second) * lineWidth,
                                runner.moveSpeed};
                float worth = -0.05f * std::abs(line - line_);
                for (const Encounter& encounter : encounters) {
                    // What is near counts for more: there is still time to think again about the rest.
                    worth += Worth(encounter.kind, plan.Clearance(encounter), triesToLose) / (1 + 2 * encounter.begins);
                }
                if (worth <= bestWorth) continue;
                bestWorth = worth;
                bestLine = line;
            }
        }
    }
    return bestLine;
}

}  // namespace Testing
