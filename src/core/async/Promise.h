#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/async/PromiseCallback.h"

namespace VantorFramework::Core {

/// What every promise has. Promises are counted handles, passed by value; a default-made one holds no promise and reads
/// as false. Apart from copying and the main-thread hops, a promise belongs to one thread.
class IBasePromise {
public:
    /// Unique among the promises in use, of every type.
    std::int32_t Id() const { return body_->Id(); }
    PromiseState CurrentState() const { return body_->State(); }
    bool IsPending() const { return CurrentState() == PromiseState::Pending; }

    explicit operator bool() const { return static_cast<bool>(body_); }
    bool operator==(const IBasePromise&) const = default;

protected:
    PromiseBody::Hold body_;
};

template <class T = void>
class Promise;

/// The caller's side of an asynchronous result. Callbacks run synchronously, in the order added, on the thread that
/// settles the promise, or at once when it is settled already. One that throws stops those behind it.
///
///     ads->ShowRewarded(placement).Done(Bind([this](bool watched) { ... })).Catch([](const ErrorPtr& error) { ... });
template <class T = void>
class IPromise : public IBasePromise {
public:
    const IPromise& Done(PromiseCallback<T> action) const { return body_->Done(action.Take()), *this; }
    const IPromise& Progress(PromiseCallback<float> action) const { return body_->Progress(action.Take()), *this; }
    const IPromise& Catch(PromiseCallback<ErrorPtr> action) const { return body_->Catch(action.Take()), *this; }

    /// After a rejection the value is `T`'s default.
    const IPromise& Always(PromiseCallback<T> action) const { return body_->Always(action.Take()), *this; }

    /// A plain promise that settles as this one does, after the callback. The value does not travel on.
    IPromise<> Then(PromiseCallback<T> onSuccess = {}, PromiseCallback<ErrorPtr> onError = {}) const {
        IPromise<> next;
        next.body_ = PromisePoolOf<void>().Take();
        body_->Then(onSuccess.Take(), onError.Take(), next.body_);
        return next;
    }

private:
    template <class>
    friend class IPromise;
};

/// The side that settles. Settling twice only logs an error. With `waitForMainThread`, a call from another thread is
/// put off to the dispatcher's next frame step, callbacks and all.
template <class T>
class Promise : public IPromise<T> {
    static constexpr bool kPlain = std::is_void_v<T>;
    using Value = std::conditional_t<kPlain, std::nullptr_t, T>;

public:
    // clang-format off
    static Promise Create() {
        Promise promise;
        promise.body_ = PromisePoolOf<T>().Take();
        return promise;
    }

    /// For a promise that the main thread settles while another thread may still be adding callbacks: those run on the
    /// main thread too, in the dispatcher's next frame step at the earliest.
    static Promise CreateForMainThread() {
        Promise promise = Create();
        promise.body_->KeepOnMainThread();
        return promise;
    }

    static IPromise<T> Resolved() requires kPlain { return Settled([](const Promise& promise) { promise.Resolve(); }); }

    static IPromise<T> Resolved(Value result) requires(!kPlain) {
        return Settled([&](const Promise& promise) { promise.Resolve(std::move(result)); });
    }

    static IPromise<T> Rejected(const Error& error) { return Rejected(error.Share()); }
    static IPromise<T> Rejected(ErrorPtr error) { return Settled([&](const Promise& promise) { promise.Reject(error); }); }

    void Resolve() const requires kPlain {
        if (this->body_->CanResolve()) this->body_->Resolve();
    }

    /// Always put off to the dispatcher's next frame step, on the main thread too.
    void ResolveOnMainThread() const requires kPlain { PromiseBody::Queue([self = *this] { self.Resolve(); }); }

    void Resolve(Value result, bool waitForMainThread = false) const requires(!kPlain) {
        if (PromiseBody::MustHop(waitForMainThread)) {
            PromiseBody::Queue([self = *this, result = std::move(result)] { self.Resolve(result); });
        } else if (this->body_->CanResolve()) {
            *static_cast<T*>(this->body_->Result()) = std::move(result);
            this->body_->Resolve();
        }
    }

    void Reject(const Error& error, bool waitForMainThread = false) const { Reject(error.Share(), waitForMainThread); }
    void Reject(ErrorPtr error, bool waitForMainThread = false) const {
        this->body_->Reject(std::move(error), waitForMainThread);
    }

    void ReportProgress(float progress) const { this->body_->ReportProgress(progress); }

    /// Settles as the first input does; with none, never. A plain race takes inputs of any one type and drops the value.
    template <class Input = T>
    static IPromise<T> Race(const std::vector<IPromise<Input>>& promises) requires(kPlain || std::same_as<Input, T>) {
        const Promise result = Create();
        for (const IPromise<Input>& input : promises) {
            input.Then([result](const auto&... value) {
                if (!result.IsPending()) return;
                if constexpr (kPlain) result.Resolve(); else result.Resolve(value...);
            }).Catch(result.RejectIfPending());
        }
        return result;
    }

    /// Resolves when every input has, and is rejected with the first that fails. `progress` gets the share that is done.
    template <class Input = void>
    static IPromise<T> All(const std::vector<IPromise<Input>>& promises, std::function<void(float)> progress = {})
        requires kPlain {
        if (promises.empty()) return Resolved();
        const Promise result = Create();
        const auto current = std::make_shared<std::size_t>(0);
        for (const IPromise<Input>& input : promises) {
            input.Then([result, current, progress, total = promises.size()] {
                ++*current;
                if (progress) progress(static_cast<float>(*current) / static_cast<float>(total));
                if (*current >= total && result.IsPending()) result.Resolve();
            }).Catch(result.RejectIfPending());
        }
        return result;
    }
    // clang-format on

private:
    template <class Settle>
    static IPromise<T> Settled(Settle settle) {
        Promise promise = Create();
        settle(promise);
        return promise;
    }

    auto RejectIfPending() const {
        return [self = *this](const ErrorPtr& error) {
            if (self.IsPending()) self.Reject(error);
        };
    }
};

}  // namespace VantorFramework::Core
