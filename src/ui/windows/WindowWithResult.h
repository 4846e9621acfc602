#pragma once

#include <utility>
#include <vector>

#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Windows {

/// The answer of a window: one promise for each request, settled by the first `Resolve` or `Reject`. The caller's
/// callbacks run inside that call, and may make the next request. Hiding the window settles nothing.
///
/// A request made while the one before still waits for its answer overtakes it: the window answers once, and the
/// earlier caller hears when the latest one does, with `OvertakenAnswer`. A request that the window left unanswered as
/// it began to hide is not overtaken, and stays pending; one whose show waits behind that hide has not been left.
template <class R>
class WindowResult : public virtual IWindowWithResult<R> {
public:
    IPromise<R> Result() const override { return resultPromise_; }

    void CreateNewResultPromise() override {
        if (resolved_ || left_) {
            overtaken_.clear();
        } else if (resultPromise_) {
            overtaken_.push_back(resultPromise_);
        }
        resultPromise_ = Promise<R>::Create();
        resolved_ = left_ = false;
    }

    bool Resolved() const { return resolved_; }
    void SetResolved(bool resolved) { resolved_ = resolved; }

    void Resolve(R result) {
        const Promise<R> promise = TakePending();
        if (!promise) return;
        for (const Promise<R>& earlier : std::exchange(overtaken_, {})) earlier.Resolve(OvertakenAnswer(result));
        promise.Resolve(std::move(result));
    }

    void Reject(const Error& error) {
        const Promise<R> promise = TakePending();
        if (!promise) return;
        for (const Promise<R>& earlier : std::exchange(overtaken_, {})) earlier.Reject(error);
        promise.Reject(error);
    }

protected:
    /// What an overtaken caller gets when the latest one gets `latest`: the same, since the player answered the one
    /// window that both asked for.
    virtual R OvertakenAnswer(const R& latest) const { return latest; }

    /// At the start of a hide: the next request drops the pending answer rather than hand its own on to it.
    void LeaveResult() { left_ = true; }

private:
    Promise<R> TakePending() {
        if (!resultPromise_ || std::exchange(resolved_, true)) return {};
        return resultPromise_;
    }

    Promise<R> resultPromise_;
    bool resolved_ = false;
    bool left_ = false;
    /// Oldest first.
    std::vector<Promise<R>> overtaken_;
};

template <class R>
class WindowWithResult : public Window, public WindowResult<R> {
protected:
    WindowWithResult() = default;

private:
    void OnLeaving() override { WindowResult<R>::LeaveResult(); }
};

template <class T, class R>
class WindowWithArgsAndResult : public WindowWithArgs<T>,
                                public WindowResult<R>,
                                public IWindowWithArgsAndResult<T, R> {
public:
    using Window::Show;
    void Show(T arguments) override { WindowWithArgs<T>::Show(std::move(arguments)); }
    void SetArgs(T arguments) override { WindowWithArgs<T>::SetArgs(std::move(arguments)); }

protected:
    WindowWithArgsAndResult() = default;

private:
    void OnLeaving() override { WindowResult<R>::LeaveResult(); }
};

}  // namespace VantorFramework::Windows
