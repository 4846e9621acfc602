#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Guarded.h"
#include "ui/windows/WindowsManager.h"

namespace VantorFramework::Windows {
namespace {

Window& AsWindow(const Ref<IWindow>& entry) {
    return dynamic_cast<Window&>(*entry);
}

}  // namespace

void WindowsManager::Show(Window* window) {
    if (!window) return Log::Error("Cannot show window! Argument is null");
    window->showRequested_ = true;
    ++window->showsWaiting_;
    Request([this, window] {
        --window->showsWaiting_;
        window->isFullScreen ? ShowFullScreen(*window) : ShowSingle(*window);
    });
}

void WindowsManager::Hide(Window& window) {
    if (!window.isFullScreen) return HidePopUp(window);
    if (IsTopFullScreen(window)) StepBackFrom(window, BackFrom::TopLevel);
}

void WindowsManager::OnBackClick(Window& window) {
    if (window.isFullScreen) return StepBackFrom(window, BackFrom::TopLevel);
    HidePopUp(window);
    ProcessActionQueue();
}

void WindowsManager::HideTopFullScreenWindow() {
    Request([this] { StepBack(); });
}

void WindowsManager::StepBackFrom(Window& window, BackFrom from) {
    // An earlier step may have closed the window by the time this one's turn comes; going on would close the window
    // below it, which the player never asked to leave and which may have no way back.
    Request([this, &window, from] {
        const bool stillThere = from == BackFrom::Top ? !windowStack_.empty() && windowStack_.front().Get() == &window
                                                      : IsTopFullScreen(window);
        if (stillThere) StepBack();
    });
}

bool WindowsManager::IsTopFullScreen(const Window& window) const {
    const auto top =
        std::ranges::find_if(windowStack_, [](const Ref<IWindow>& entry) { return entry->IsFullScreen(); });
    return window.IsShown() && top != windowStack_.end() && top->Get() == &window;
}

void WindowsManager::HideAll() {
    Request([this] {
        windowBuffer_ = windowInstances_;
        std::erase_if(windowBuffer_, [](const Ref<Window>& window) { return !window->IsShown(); });
        windowStack_.clear();
        Hide(windowBuffer_);
    });
}

void WindowsManager::SetStack(std::vector<Ref<IWindow>> windows) {
    Request([this, windows = std::move(windows)] {
        windowStack_.clear();
        for (const Ref<IWindow>& entry : windows) {
            if (dynamic_cast<Window*>(entry.Get())) windowStack_.push_front(entry);
        }
        ShowCurrentStack();
    });
}

void WindowsManager::OnFrame() {
    if (Input::KeyWentDown(Key::Escape)) OnBackKey(Input::KeyPressPicture(Key::Escape));
    ProcessActionQueue();
}

void WindowsManager::OnBackKey(std::int64_t pressedAgainst) {
    if (windowStack_.empty()) return;
    Window& top = AsWindow(windowStack_.front());
    // Like a tap, the key acts on the picture it was pressed at: a window that has come up on top since, by itself or
    // by a later tap, the player has not seen yet, and closing what it covers would take it along.
    if (!top.CanBeClosed() || top.ShownFrom() > pressedAgainst) return;
    if (top.isFullScreen) return StepBackFrom(top, BackFrom::Top);
    windowStack_.pop_front();
    HideSingle(top);
}

void WindowsManager::Request(std::function<void()> action) {
    actionQueue_.push_back(std::move(action));
    ProcessActionQueue();
}

void WindowsManager::ProcessActionQueue() {
    // A hook that makes a request must not start it in the middle of the action that called the hook.
    if (actionRunning_ || IsShowingAnimation() || actionQueue_.empty()) return;
    const std::function<void()> action = std::move(actionQueue_.front());
    actionQueue_.pop_front();
    actionRunning_ = true;
    Guarded(typeid(*this), action);
    actionRunning_ = false;
}

void WindowsManager::HidePopUp(Window& window) {
    actionQueue_.push_back([this, &window] {
        if (!window.IsShown()) return;
        Hide(Only(window));
        const auto entry = std::ranges::find(windowStack_, Ref<IWindow>(window));
        if (entry != windowStack_.end()) windowStack_.erase(entry);
    });
}

void WindowsManager::HideSingle(Window& window) {
    // A hide asked for before the back key (its okay button, say) may have run first: hiding the window again would
    // run its hide hooks twice.
    actionQueue_.push_back([this, &window] {
        if (window.IsShown()) Hide(Only(window));
    });
}

void WindowsManager::ShowFullScreen(Window& window) {
    if (window.IsShown()) return;
    const WindowList& leaving = TopLevel();
    // The pop-ups are gone for good; the full-screen window under them waits for the back step.
    while (!windowStack_.empty() && !windowStack_.front()->IsFullScreen()) windowStack_.pop_front();
    Hide(leaving);
    ShowSingle(window);
}

void WindowsManager::ShowSingle(Window& window) {
    if (window.IsShown()) return;
    windowStack_.emplace_front(window);
    Show(Only(window));
}

void WindowsManager::StepBack() {
    const WindowList& leaving = TopLevel();
    windowStack_.erase(windowStack_.begin(), windowStack_.begin() + std::ssize(leaving));
    Hide(leaving);
    ShowCurrentStack();
}

void WindowsManager::ShowCurrentStack() {
    WindowList& coming = TopLevel();
    std::ranges::reverse(coming);
    Show(coming);
}

WindowsManager::WindowList& WindowsManager::TopLevel() {
    windowBuffer_.clear();
    for (const Ref<IWindow>& entry : windowStack_) {
        windowBuffer_.emplace_back(AsWindow(entry));
        if (entry->IsFullScreen()) break;
    }
    return windowBuffer_;
}

const WindowsManager::WindowList& WindowsManager::Only(Window& window) {
    windowBuffer_.assign(1, window);
    return windowBuffer_;
}

}  // namespace VantorFramework::Windows
