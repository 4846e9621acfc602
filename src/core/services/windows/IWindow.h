#pragma once

#include "core/async/Promise.h"
#include "engine/canvas/RectTransform.h"

namespace VantorFramework::Core {

/// A window of the window manager, which owns it and makes only one of each class.
class IWindow {
public:
    virtual ~IWindow() = default;

    /// Both are requests: they wait in the manager's queue while a window is being animated.
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Full-screen windows replace each other; pop-ups pile up above them.
    virtual bool IsFullScreen() const = 0;
    /// From the start of a show to the end of a hide.
    virtual bool IsShown() const = 0;
    virtual RectTransform& GetRectTransform() const = 0;
    /// Resolves at the end of the next hide.
    virtual IPromise<> HidePromise() = 0;
};

template <class A>
class IWindowWithArgs : public virtual IWindow {
public:
    using IWindow::Show;
    virtual void Show(A args) = 0;
    virtual void SetArgs(A args) = 0;
};

template <class R>
class IWindowWithResult : public virtual IWindow {
public:
    /// Holds no promise before the first `CreateNewResultPromise`.
    virtual IPromise<R> Result() const = 0;
    /// An earlier promise that is still pending settles when this one does, unless its window hid without answering.
    virtual void CreateNewResultPromise() = 0;
};

template <class A, class R>
class IWindowWithArgsAndResult : public virtual IWindowWithResult<R> {
public:
    using IWindow::Show;
    virtual void Show(A args) = 0;
    virtual void SetArgs(A args) = 0;
};

}  // namespace VantorFramework::Core
