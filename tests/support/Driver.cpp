#include "support/Driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/finish/FinishDonePart.h"

namespace Testing {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFramesPerDecision = 4;
/// How far ahead it looks.
constexpr int kHorizonFrames = 80;
/// It weighs this many lines on either side of the middle.
constexpr int kLinesPerSide = 4;
/// In screen widths a frame.
constexpr float kFingerSpeed = 0.05f;
/// In metres: how wide a berth it likes to give to what is harmful.
constexpr float kMargin = 0.2f;

/// Where across the road the runner will be, frame by frame, if the finger makes for one line and later for another.
class Course {
public:
    Course(const PlayerMoveController& runner, float firstLine, int switchFrame, float secondLine) {
        const float middle = runner.closetPath->PointAt(runner.lastDistance).z + runner.pathOffset.z;
        const float reach = kFingerSpeed * runner.moveSpeed / runner.screenSizeMove;
        const float easing = Clamp01(runner.moveSpeed / kFramesPerSecond);
        float line = runner.currentRoadMove;
        float z = runner.GetTransform().Position().z;
        for (int frame = 0; frame < kHorizonFrames; ++frame) {
            z_[frame] = z;
            const float pull = (frame < switchFrame ? firstLine : secondLine) - line;
            line += pull > reach ? reach : pull < -reach ? -reach : pull;
            z += (middle - line - z) * easing;
        }
    }

    /// Harm counts by how deep and how long the course runs into it, so that even a lost cause has a best way out.
    float Worth(const Encounter& encounter, bool triesToLose) const {
        using enum Encounter::Kind;
        float worth = encounter.kind == Obstacle ? -500 : encounter.kind == WrongBlock ? -8 : 1;
        if (triesToLose) worth = -worth;
        float deepest = -kMargin;
        float exposure = 0;
        for (const float share : {0.0f, 0.33f, 0.67f, 1.0f}) {
            const float time = encounter.begins + (encounter.ends - encounter.begins) * share;
            const float z = z_[std::min(static_cast<int>(time * kFramesPerSecond), kHorizonFrames - 1)];
            const float depth = std::min(z - encounter.minZ, encounter.maxZ - z);
            deepest = std::max(deepest, depth);
            exposure += std::max(0.0f, depth + kMargin);
        }
        if (worth < 0) return worth * (exposure + (deepest > 0 ? 1 : 0));
        return deepest > 0 ? worth * (1 + std::min(deepest, kMargin)) : 0;
    }

private:
    float z_[kHorizonFrames];
};

}  // namespace

Vec2 Driver::FreeSpot() {
    return Screen::Size() * Vec2(0.5f, 0.5f);
}

void Driver::Watch() {
    if (view_.Refresh()) road_.reset();
    // The level builds its road in its first frame.
    if (view_ && !road_ && Scenes::Find<FinishDonePart>()) road_.emplace(view_);
    if (road_) road_->Watch();
}

void Driver::Act() {
    Watch();
    if (!view_ || view_.level->IsLose() || view_.finish->IsFinish()) {
        if (Input::PointerHeld()) Input::Send(Input::PointerRelease{Input::PointerPosition()});
        return;
    }
    ++frame_;
    if (view_.finish->IsFinishing()) {
        TapForceBar();
    } else if (!Input::PointerHeld()) {
        if (view_.level->IsLevelStart() || KnowsTheRoad()) Input::Send(Input::PointerPress{FreeSpot()});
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
    if (road_ && frame_ % kFramesPerDecision == 0) line_ = ChooseLine();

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
    const std::vector<Encounter> encounters = road_->Within(float{kHorizonFrames} / kFramesPerSecond, speed);
    const float lineWidth = 0.95f * runner.possibleMoveDistance / kLinesPerSide;

    float bestLine = line_;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (int first = -kLinesPerSide; first <= kLinesPerSide; ++first) {
        const float line = static_cast<float>(first) * lineWidth;
        for (int second = -kLinesPerSide; second <= kLinesPerSide; second += 2) {
            for (const int switchFrame : {12, 28, 48}) {
                const Course course(runner, line, switchFrame, static_cast<float>(second) * lineWidth);
                float worth = -0.05f * std::abs(line - line_);
                for (const Encounter& encounter : encounters) {
                    // What is near counts for more: there is still time to think again about the rest.
                    worth += course.Worth(encounter, triesToLose) / (1 + 2 * encounter.begins);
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
