/*
 * Passes requests to show or hide on to the windows manager, and holds the switches that make the
 * window visible or not. `SetShown` and `SetHidden` both go through `SetVisible`, which also
 * tracks the pictures that the window was seen in. `Init` has to come first: it stores the manager
 * and the position that each show restores.
 */
#include "ui/windows/Window.h"

#include <utility>

#include "engine/input/Input.h"
#include "ui/windows/WindowsManager.h"

namespace VantorFramework::Windows {

void Window::Init(WindowsManager& windowsManager) {
    windowsManager_ = windowsManager;
    defaultLocalPosition_ = GetRectTransform().LocalPosition();
    if (closeButton) closeButton->onClick.Add(this, [this] { windowsManager_->OnBackClick(*this); });
}

void Window::Show() {
    windowsManager_->Show(this);
}

void Window::Hide() {
    windowsManager_->Hide(*this);
}

void Window::AnswerAndHide(const std::function<void()>& answer) {
    // Cleared first, so that the flag read after the callback tells of a show asked for during it.
    showRequested_ = false;
    answer();
    const bool wantedAgain = showRequested_;
    Hide();
    if (wantedAgain) Show();
}

IPromise<> Window::HidePromise() {
    if (!hidePromise_) hidePromise_ = Promise<>::Create();
    return hidePromise_;
}

void Window::SetCloseButtonActive(bool active) {
    if (closeButton) closeButton->Owner().SetActive(active);
}

Canvas& Window::GetCanvas() {
    auto* canvas = GetComponent<Canvas>();
    return canvas ? *canvas : Owner().AddComponent<Canvas>();
}

void Window::SetShown() {
    if (!isFullScreen) GetTransform().SetAsLastSibling();
    SetVisible(true);
    GetTransform().SetLocalPosition(defaultLocalPosition_);
}

void Window::SetHidden() {
    SetVisible(false);
    // The promise is taken out before it is resolved, so a callback that calls `HidePromise` gets
    // a new one for the next hide.
    if (const Promise<> hidden = std::exchange(hidePromise_, {})) hidden.Resolve();
}

void Window::SetVisible(bool visible) {
    // Hidden at picture 40 and shown again while the count is still 40, the window keeps its
    // `shownFrom_`; shown at 42, it gets 43.
    if (visible && !isShown_ && hiddenAfter_ != Input::PicturesShown()) shownFrom_ = Input::PicturesShown() + 1;
    if (!visible && isShown_) hiddenAfter_ = Input::PicturesShown();
    if (KeepAlive()) {
        GetCanvas().SetEnabled(visible);
    } else {
        Owner().SetActive(visible);
    }
    isShown_ = visible;
}

}  // namespace VantorFramework::Windows
