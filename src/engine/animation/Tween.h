#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime/Ref.h"
#include "engine/animation/Ease.h"
#include "engine/math/Math.h"

namespace Engine {

class Component;
struct RunningTween;

/// Controls a tween that was played. Dropping the handle leaves the tween running; once that has ended, calls do
/// nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    /// False while it is paused, too.
    bool IsPlaying() const;
    void Pause() const;
    /// Ends it where it is, without its remaining callbacks.
    void Stop() const;

private:
    friend class Tween;

    explicit TweenHandle(std::weak_ptr<RunningTween> running) : running_(std::move(running)) {}

    std::weak_ptr<RunningTween> running_;
};

/// A plan of changes over time, which does nothing until it is played. Tweens.h has the usual changes.
///
///     ScaleTo(label, Vec3(1), 1).With(FadeTo(group, 1, 0.5f)).Then([this] { CountUp(); }).Play(*this);
///
/// A change starts from the value that it finds when its turn first comes, eases with `Ease::Out` and runs on game
/// time. The whole tween ends when a target is destroyed, or when a callback throws, which is logged. Main thread only.
class [[nodiscard]] Tween {
public:
    /// Sets a value for a share of the way, which an easing may take beyond 1.
    using Apply = std::function<void(float share)>;

    /// Hands numbers from `from` to `to` to `set`.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> set);

    /// Changes the value that `get(target)` reads and `set(target, value)` writes.
    template <class Target, class Get, class Set, class V>
    static Tween Property(Target& target, Get get, Set set, V to, float seconds) {
        return Tween(Ref<Target>(target), seconds, [=, target = &target]() -> Apply {
            return [=, from = V(std::invoke(get, *target))](float share) {
                std::invoke(set, *target, share == 1 ? to : from + (to - from) * share);
            };
        });
    }

    /// Adds what starts when everything so far has ended.
    Tween& Then(const Tween& next);
    Tween& Then(std::function<void()> callback);
    /// Adds what starts together with the last `Then`, or with the tween when there is none.
    Tween& With(const Tween& other);

    /// For every change added so far.
    Tween& SetEase(Ease ease);
    /// These two count only on the tween that is played. Each round starts from the same values as the first.
    Tween& Loop();
    Tween& Unscaled();

    /// Starts a copy, which takes its first step later in this frame and ends when `owner` is destroyed.
    TweenHandle Play(const Component& owner) const;
    /// The same with no owner: it goes on across scene loads, so its callbacks must not refer to the scene.
    TweenHandle Play() const;

private:
    friend struct RunningTween;

    struct Change {
        float start = 0;
        float seconds = 0;
        Ease ease = Ease::Out;
        /// Reads the value to start from.
        std::function<Apply()> begin;
    };

    Tween(float seconds, std::function<Apply()> begin);
    Tween(Handle target, float seconds, std::function<Apply()> begin);

    /// In order of their start.
    std::vector<Change> changes_;
    std::vector<Handle> targets_;
    float seconds_ = 0;
    float lastStart_ = 0;
    bool loops_ = false;
    bool isUnscaled_ = false;
};

}  // namespace Engine
