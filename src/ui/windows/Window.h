#pragma once

#include <functional>

#include "core/services/windows/IRootCanvas.h"
#include "core/services/windows/IWindow.h"
#include "engine/canvas/controls/Button.h"

namespace VantorFramework::Windows {

class WindowsManager;

/// The base of every window. It sits on the root of a template in the window manager's resource folder; the manager
/// copies that once, keeps the copy for the whole run and calls the hooks. A subclass says `DESCRIBE(Mine, (Window))`,
/// whichever of the bases it derives from.
class Window : public Component, public virtual IWindow {
public:
    CanvasType canvasType = CanvasType::Window;
    bool isFullScreen = false;
    /// Only for a full-screen window.
    bool showTopBar = false;
    /// Hides by switching its canvas off rather than its object, so its steps and routines go on.
    bool keepAlive = false;
    /// Optional. With one, active or not, the back key closes the window too. Closing settles no result.
    Ref<Button> closeButton;

    void Show() override;
    void Hide() override;
    bool IsFullScreen() const override { return isFullScreen; }
    bool IsShown() const override { return isShown_; }
    RectTransform& GetRectTransform() const override { return RectTransform::Of(Owner()); }
    IPromise<> HidePromise() override;

    CanvasType GetCanvasType() const { return canvasType; }
    bool ShowTopBar() const { return showTopBar; }
    bool KeepAlive() const { return keepAlive; }
    bool CanBeClosed() const { return static_cast<bool>(closeButton); }
    void SetCloseButtonActive(bool active);
    /// Adds one to the window's object when it has none.
    Canvas& GetCanvas();
    /// The first picture (see `Input::PicturesShown`) that shows it since it last came up. Hidden and shown again with
    /// no picture drawn between, it never went away.
    std::int64_t ShownFrom() const { return shownFrom_; }

    /// Once, before the window is put on its canvas. An override calls this first. An error leaves the window out.
    virtual void Init(WindowsManager& windowsManager);
    /// Once, when every module has started.
    virtual void OnAppInitialized() {}
    /// For whoever builds a template, once its fields are set.
    virtual void OnValidate() {}

    /// Around each show animation and each hide animation. An error that leaves one is logged.
    virtual void OnStartShowing() {}
    virtual void OnShown() {}
    virtual void OnStartHiding() {}
    virtual void OnHidden() {}

    /// The manager's switches.
    void SetShown();
    void SetHidden();

protected:
    Window() = default;

    /// Runs `answer`, which calls the window's caller back, and then hides. Should the caller ask for this window again
    /// from there, it comes back after the hide: that request would otherwise be lost on a window that is still shown.
    void AnswerAndHide(const std::function<void()>& answer);

private:
    friend class WindowsManager;

    void SetVisible(bool visible);
    /// At the start of each hide, after `OnStartHiding`, unless a show of the window waits in the queue: then it comes
    /// back to whoever asked for that show.
    virtual void OnLeaving() {}

    bool isShown_ = false;
    std::int64_t shownFrom_ = 0;
    /// The pictures shown when it was last hidden.
    std::int64_t hiddenAfter_ = -1;
    bool showRequested_ = false;
    /// Shows asked for whose turn in the queue has not come yet.
    int showsWaiting_ = 0;
    Ref<WindowsManager> windowsManager_;
    Promise<> hidePromise_;
    Vec3 defaultLocalPosition_;

    DESCRIBE(Window, (Component), canvasType, isFullScreen, showTopBar, keepAlive, closeButton)
};

}  // namespace VantorFramework::Windows
