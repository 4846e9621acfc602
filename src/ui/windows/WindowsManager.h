#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/links/LinkAttributes.h"
#include "core/modules/BehaviourModule.h"
#include "core/services/device/IResourcesManager.h"
#include "core/services/windows/ITopBar.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/animation/Curve.h"
#include "ui/windows/RootCanvas.h"
#include "ui/windows/Window.h"

namespace VantorFramework::Windows {

/// Owns every window: one copy of each template in `windowsResourcesFolder`, under the root canvases below its own
/// object. Requests pass through a queue that runs one action at a time, and none while an animation does.
class WindowsManager final : public BehaviourModule, public IWindowsManager {
public:
    using WindowList = std::vector<Ref<Window>>;

    std::string windowsResourcesFolder = "Windows";
    /// Over the progress of a show, from 0 to 1. A hide runs them backwards.
    Curve animationScaleCurve = Curve::Linear();
    Curve animationAlphaCurve = Curve::Linear();
    /// Optional: carries the `ITopBar`.
    Ref<SceneObject> topBarObject;
    /// In unscaled seconds. With 0 a show or hide ends inside the call that starts it.
    float animationDuration = 0.5f;

    Ref<IWindow> GetTopWindow() const override { return windowStack_.empty() ? nullptr : windowStack_.front(); }
    Ref<IWindow> GetBottomWindow() const override { return windowStack_.empty() ? nullptr : windowStack_.back(); }
    const std::deque<Ref<IWindow>>& GetWindowStack() const override { return windowStack_; }
    void HideTopFullScreenWindow() override;
    void HideAll() override;
    using IWindowsManager::SetStack;
    void SetStack(std::vector<Ref<IWindow>> windows) override;
    bool IsShowingAnimation() const override { return showAnimation_.running || hideAnimation_.running; }
    void SetTopBarShown(bool visible) override;
    Ref<IRootCanvas> GetRootCanvas(CanvasType type) override { return FindCanvas(type); }

    using IWindowsManager::Hide;
    using IWindowsManager::Show;
    void Show(Window* window);
    void Hide(Window& window);
    /// What a close button does.
    void OnBackClick(Window& window);

    /// These only animate, at once: they pass by the queue and leave the stack as it is. The windows end up on the
    /// first one's canvas. Raises `InvalidOperationError` while an animation of the same kind runs.
    void Show(const WindowList& windows) { StartAnimation(showAnimation_, windows); }
    void Hide(const WindowList& windows) { StartAnimation(hideAnimation_, windows); }

    void OnFrame() override;

private:
    struct Animation {
        const bool show;
        bool running = false;
        /// Its own copy, so that whoever started it may reuse their list.
        WindowList windows;
    };

    enum class TopBarMove { None, In, Out };
    /// Where a back step for a window still finds it when its turn comes, or it does nothing: at the top of the
    /// stack (the back key, which leaves a pop-up alone that it may not close), or as the top-most full-screen entry,
    /// with the pop-ups above it leaving too.
    enum class BackFrom { Top, TopLevel };

    IPromise<> GetInitPromise() override;
    void InitTopBar();
    void Register(const Window& original);
    Window* Registered(const std::type_info& type) const;
    IWindow* FindWindow(const std::type_info& type) override;
    RootCanvas& FindCanvas(CanvasType type);

    void ShowWindow(IWindow* window) override { Show(dynamic_cast<Window*>(window)); }
    void Request(std::function<void()> action);
    void ProcessActionQueue();
    void HidePopUp(Window& window);
    void HideSingle(Window& window);
    void ShowFullScreen(Window& window);
    void ShowSingle(Window& window);
    void StepBack();
    /// The back key, pressed while `pressedAgainst` was on show.
    void OnBackKey(std::int64_t pressedAgainst);
    void StepBackFrom(Window& window, BackFrom from);
    bool IsTopFullScreen(const Window& window) const;
    void ShowCurrentStack();
    /// The stack's entries from the top down to its first full-screen one, or all of them. Good until the next call.
    WindowList& TopLevel();
    const WindowList& Only(Window& window);

    void StartAnimation(Animation& animation, const WindowList& windows);
    Routine AnimationRoutine(Ref<RootCanvas> canvas, Animation* animation);
    TopBarMove BeginAnimation(RootCanvas& canvas, const Animation& animation);
    void FinishAnimation(RootCanvas& canvas, const Animation& animation, TopBarMove move);
    TopBarMove MoveTopBarFor(const Window& window, RootCanvas& canvas);
    void ResetTopBarPos();

    /// Top first. A full-screen window that waits below another is hidden, and may be there more than once.
    std::deque<Ref<IWindow>> windowStack_;
    /// In registration order.
    WindowList windowInstances_;
    WindowList windowBuffer_;
    Animation showAnimation_{.show = true};
    Animation hideAnimation_{.show = false};
    Ref<ITopBar> topBar_;
    std::deque<std::function<void()>> actionQueue_;
    bool actionRunning_ = false;
    Vec3 topBarStartPos_;
    Ref<Transform> topBarParent_;
    std::vector<Ref<RootCanvas>> canvases_;

    DESCRIBE(WindowsManager, (BehaviourModule, IWindowsManager), windowsResourcesFolder, animationScaleCurve,
             animationAlphaCurve, topBarObject, animationDuration)
    ATTRIBUTES(DefaultModuleAttribute{}, DependsOn<IResourcesManager>(),
               OnField<CheckInterfaceAttribute>{"topBarObject", CheckInterfaceAttribute({&TypeOf<ITopBar>()})})
};

}  // namespace VantorFramework::Windows
