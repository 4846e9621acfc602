#pragma once

#include <utility>

#include "ui/windows/Window.h"

namespace VantorFramework::Windows {

/// A window that is filled from what its caller hands over.
template <class T>
class WindowWithArgs : public Window, public IWindowWithArgs<T> {
public:
    using Window::Show;

    void Show(T arguments) override {
        SetArgs(std::move(arguments));
        Window::Show();
    }

    /// Runs at the request, which may be well before the show.
    void SetArgs(T arguments) override { arguments_ = std::move(arguments); }
    /// Those of the latest request.
    const T& Arguments() const { return arguments_; }

    void OnStartShowing() override { OnStartShowing(arguments_); }
    virtual void OnStartShowing(const T&) {}

protected:
    WindowWithArgs() = default;

private:
    T arguments_{};
};

}  // namespace VantorFramework::Windows
