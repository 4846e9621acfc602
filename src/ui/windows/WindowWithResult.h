#pragma once

#include <utility>

#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Windows {

/// The answer of a window: one promise for each request, settled by the first `Resolve` or `Reject`. The caller's
/// callbacks run inside that call, and may make the next request. Hiding the window settles nothing.
template <class R>
class WindowResult : public virtual IWindowWithResult<R> {
public:
    IPromise<R> Result() const override { return resultPromise_; }

    void CreateNewResultPromise() override {
        resultPromise_ = Promise<R>::Create();
        resolved_ = false;
    }

    bool Resolved() const { return resolved_; }
    void SetResolved(bool resolved) { resolved_ = resolved; }

    void Resolve(R result) {
        if (const Promise<R> promise = TakePending()) promise.Resolve(std::move(result));
    }

    void Reject(const Error& error) {
        if (const Promise<R> promise = TakePending()) promise.Reject(error);
    }

private:
    Promise<R> TakePending() {
        if (!resultPromise_ || std::exchange(resolved_, true)) return {};
        return resultPromise_;
    }

    Promise<R> resultPromise_;
    bool resolved_ = false;
};

template <class R>
class WindowWithResult : public Window, public WindowResult<R> {
protected:
    WindowWithResult() = default;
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
};

}  // namespace VantorFramework::Windows
