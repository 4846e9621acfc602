/*
 * Builds plans of timed changes and plays copies of them. Composing a `Tween` only shifts and
 * merges its list of changes; `Play` copies the plan into a `RunningTween` that the system owns
 * and advances every frame, while handles merely observe it. Ending is always a matter of setting
 * `isOver`, and the system drops such tweens after its loop.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Guarded.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

struct RunningTween {
    struct Progress {
        Tween::Apply apply;
        bool isDone = false;
    };

    explicit RunningTween(const Tween& tween) : plan(tween), progress(tween.changes_.size()) {}

    void Advance() {
        // Checked even while paused, so that a paused tween also ends with its targets. A plan
        // without targets passes.
        isOver |= !std::ranges::all_of(plan.targets_, &Handle::Target);
        if (isOver || isPaused) return;

        time += plan.isUnscaled_ ? Time::UnscaledDelta() : Time::Delta();
        Show();
        if (time < plan.seconds_) return;
        // A looping plan of no length ends after one round, since it has no remainder to carry
        // over.
        if (!plan.loops_ || plan.seconds_ == 0) {
            isOver = true;
            return;
        }
        // Keeps the rhythm: a 2 s loop at 2.3 s goes on at 0.3 s. Rounds that a long frame skips
        // entirely are not replayed.
        time = std::fmod(time, plan.seconds_);
        for (Progress& change : progress) change.isDone = false;
        Show();
    }

    /// However long the frame, every change is brought to its end, in order.
    void Show() {
        // Changes are sorted by start, so the first one not yet due ends the loop. `isOver` is
        // read each time because a callback may stop its own tween.
        for (std::size_t i = 0; i < progress.size() && !isOver && plan.changes_[i].start <= time; ++i) {
            const Tween::Change& change = plan.changes_[i];
            auto& [apply, isDone] = progress[i];
            if (isDone) continue;
            // Done once and kept across rounds, which is why each round starts from the first
            // one's values.
            if (!apply) apply = change.begin();
            // Capped at the plan's length, as rounding in summed starts could otherwise leave a
            // change unfinished when the tween ends. A change of no length is done at once, so the
            // division below never sees 0 seconds.
            isDone = time >= std::min(change.start + change.seconds, plan.seconds_);
            apply(isDone ? 1 : Eased(change.ease, (time - change.start) / change.seconds));
        }
    }

    Tween plan;
    std::vector<Progress> progress;
    float time = 0;
    bool isPaused = false;
    bool isOver = false;
};

namespace {

struct TweenSystem final : Subsystem {
    void OnAnimate() override {
        // A tween that a callback plays waits for the next frame, so none can keep this loop going.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the tween itself, not its slot in the list, which may move when a callback
            // plays another.
            RunningTween& tween = *tweens[i];
            if (!Guarded(typeid(Tween), [&] { tween.Advance(); })) tween.isOver = true;
        }
        std::erase_if(tweens, [](const auto& tween) { return tween->isOver; });
    }

    std::vector<std::shared_ptr<RunningTween>> tweens;
};

}  // namespace

bool TweenHandle::IsPlaying() const {
    const auto tween = running_.lock();
    return tween && !tween->isOver && !tween->isPaused;
}

void TweenHandle::Pause() const {
    if (const auto tween = running_.lock()) tween->isPaused = true;
}

void TweenHandle::Stop() const {
    if (const auto tween = running_.lock()) tween->isOver = true;
}

Tween::Tween(float seconds, std::function<Apply()> begin) : seconds_(std::max(0.0f, seconds)) {
    changes_.push_back({.seconds = seconds_, .begin = std::move(begin)});
}

Tween::Tween(Handle target, float seconds, std::function<Apply()> begin) : Tween(seconds, std::move(begin)) {
    targets_.push_back(target);
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> set) {
    return Tween(seconds, [=]() -> Apply { return [=](float share) { set(std::lerp(from, to, share)); }; });
}

Tween& Tween::Then(const Tween& next) {
    lastStart_ = seconds_;
    return With(next);
}

Tween& Tween::Then(std::function<void()> callback) {
    // A change of no length is applied exactly once a round, and so is the callback.
    return Then(Value(0, 1, 0, [callback = std::move(callback)](float) { callback(); }));
}

Tween& Tween::With(const Tween& other) {
    for (Change change : other.changes_) {
        change.start += lastStart_;
        // Goes behind changes with the same start, so those run in the order they were added.
        const auto place = std::ranges::upper_bound(changes_, change.start, {}, &Change::start);
        changes_.insert(place, std::move(change));
    }
    targets_.insert(targets_.end(), other.targets_.begin(), other.targets_.end());
    // With the last start at 1 and 0.5 s added, a 1 s plan grows to 1.5 s.
    seconds_ = std::max(seconds_, lastStart_ + other.seconds_);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    for (Change& change : changes_) change.ease = ease;
    return *this;
}

Tween& Tween::Loop() {
    loops_ = true;
    return *this;
}

Tween& Tween::Unscaled() {
    isUnscaled_ = true;
    return *this;
}

TweenHandle Tween::Play(const Component& owner) const {
    // The owner joins a copy's targets, so this plan can be played again for another owner.
    Tween owned = *this;
    owned.targets_.emplace_back(&owner, &owner);
    return owned.Play();
}

TweenHandle Tween::Play() const {
    return TweenHandle(RunState<TweenSystem>().tweens.emplace_back(std::make_shared<RunningTween>(*this)));
}

}  // namespace Engine
