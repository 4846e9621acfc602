#include "support/Driver.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/finish/FinishDonePart.h"

namespace Testing {
namespace {

constexpr int kFramesPerSecond = 60;
/// It thinks again every this many frames, and the courses that it weighs change line no more often.
constexpr int kFramesPerDecision = 4;
/// How far ahead it looks.
constexpr int kHorizonFrames = 80;
/// It makes for one of this many lines on either side of the middle.
constexpr int kLinesPerSide = 3;
/// In screen widths a frame: a quick flick crosses a lane in three frames.
constexpr float kFingerSpeed = 0.08f;
/// In metres: how wide a berth it likes to give to what is harmful.
constexpr float kMargin = 0.2f;
/// In metres: how deep into a good thing it must go to meet it squarely. A player keeps to the middle of a lane, and
/// does not straddle two rows, which would be worth less than the one.
constexpr float kSquarely = 0.4f;
/// How many courses it follows on at each step of its search, the cheapest.
constexpr int kCoursesKept = 48;

/// What each frame ahead holds in store for a runner at a place across the road.
class Stakes {
public:
    Stakes(const std::vector<Encounter>& encounters, bool triesToLose) {
        for (const Encounter& encounter : encounters) {
            using enum Encounter::Kind;
            float worth = encounter.kind == Obstacle ? -500 : encounter.kind == WrongBlock ? -8 : 1;
            if (triesToLose) worth = -worth;
            const int first = std::max(1, static_cast<int>(encounter.begins * kFramesPerSecond));
            const int last = std::min(kHorizonFrames, static_cast<int>(encounter.ends * kFramesPerSecond));
            if (last < first) continue;
            // What is near counts for more: there is still time to think again about the rest. An encounter weighs
            // the same however many frames it lasts.
            const float weight = worth / (1 + 2 * encounter.begins) / static_cast<float>(last - first + 1);
            for (int frame = first; frame <= last; ++frame) {
                frames_[frame].push_back({encounter.minZ, encounter.maxZ, weight});
            }
        }
    }

    /// Harm counts by how deep the runner goes into it and near it, so that even a lost cause has a best way out; a
    /// good thing counts by how squarely it is met.
    float CostAt(int frame, float z) const {
        float cost = 0;
        for (const auto& [minZ, maxZ, weight] : frames_[frame]) {
            const float depth = std::min(z - minZ, maxZ - z);
            if (weight < 0) {
                if (depth > -kMargin) cost -= weight * (depth + kMargin + (depth > 0 ? 1 : 0));
            } else if (depth > 0) {
                cost -= weight * std::min(depth, kSquarely) / kSquarely;
            }
        }
        return cost;
    }

private:
    struct Stake {
        float minZ;
        float maxZ;
        /// Below 0 for harm.
        float weight;
    };

    std::vector<Stake> frames_[kHorizonFrames + 1];
};

/// A way that the finger can go, so far: where it leaves the runner's offset and place across the road, what it costs,
/// the line that it makes for now and the one that it made for first.
struct Course {
    float line;
    float z;
    float cost;
    float target;
    float firstTarget;
};

/// Courses that leave the runner's offset and place the same are as good as one: only the cheapest of them goes on.
class Crossroads {
public:
    explicit Crossroads(float middle) : middle_(middle) {}

    void Offer(const Course& course) {
        int& index = cells_[CellOf(course)];
        if (index < 0) {
            index = static_cast<int>(courses_.size());
            courses_.push_back(course);
        } else if (course.cost < courses_[index].cost) {
            courses_[index] = course;
        }
    }

    /// Hands over the cheapest of the courses offered, and forgets them all.
    std::vector<Course> TakeCheapest() {
        for (const Course& course : courses_) cells_[CellOf(course)] = -1;
        if (std::ssize(courses_) > kCoursesKept) {
            std::ranges::nth_element(courses_, courses_.begin() + kCoursesKept, {}, &Course::cost);
            courses_.resize(kCoursesKept);
        }
        return std::exchange(courses_, {});
    }

private:
    static constexpr int kCells = 64;
    static constexpr float kLineStep = 0.05f;
    static constexpr float kZStep = 0.04f;

    int CellOf(const Course& course) const {
        const auto cell = [](float value, float step) {
            return std::clamp(static_cast<int>(std::floor(value / step + 0.5f)) + kCells / 2, 0, kCells - 1);
        };
        return cell(course.line, kLineStep) * kCells + cell(course.z - middle_, kZStep);
    }

    float middle_;
    std::vector<int> cells_ = std::vector<int>(kCells * kCells, -1);
    std::vector<Course> courses_;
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
    const Stakes stakes(road_->Within(float{kHorizonFrames} / kFramesPerSecond, speed), triesToLose);
    const float lineWidth = 0.95f * runner.possibleMoveDistance / kLinesPerSide;
    const float middle = runner.closetPath->PointAt(runner.lastDistance).z + runner.pathOffset.z;
    const float reach = kFingerSpeed * runner.moveSpeed / runner.screenSizeMove;
    const float easing = Clamp01(runner.moveSpeed / kFramesPerSecond);

    // A search of the ways that make for one line after another, each for a few frames: a weave between two obstacles
    // takes three lines or more.
    Crossroads crossroads(middle);
    std::vector<Course> courses{{runner.currentRoadMove, runner.GetTransform().Position().z, 0, line_, line_}};
    for (int start = 0; start < kHorizonFrames; start += kFramesPerDecision) {
        for (const Course& course : courses) {
            for (int step = -kLinesPerSide; step <= kLinesPerSide; ++step) {
                Course longer = course;
                longer.target = static_cast<float>(step) * lineWidth;
                if (start == 0) longer.firstTarget = longer.target;
                // Changing its mind costs a little, so that it keeps to a line that is as good.
                longer.cost += (start == 0 ? 0.05f : 0.01f) * std::abs(longer.target - course.target);
                for (int frame = start + 1; frame <= start + kFramesPerDecision; ++frame) {
                    longer.line += std::clamp(longer.target - longer.line, -reach, reach);
                    longer.z += (middle - longer.line - longer.z) * easing;
                    longer.cost += stakes.CostAt(frame, longer.z);
                }
                crossroads.Offer(longer);
            }
        }
        courses = crossroads.TakeCheapest();
    }
    return std::ranges::min(courses, {}, &Course::cost).firstTarget;
}

}  // namespace Testing
