#pragma once

#include <concepts>
#include <deque>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/types/TypeName.h"
#include "core/modules/IModule.h"
#include "core/services/windows/IRootCanvas.h"
#include "core/services/windows/IWindow.h"

namespace VantorFramework::Core {

/// The only way to show or hide a window. Windows are named by their exact class; a class that has none is an error in
/// the log, and gives an empty window or a rejected promise. Main thread only.
///
/// Arguments and result promises are put in place inside the call. So is the show itself, unless a window is being
/// animated: requests then wait their turn.
///
///     App().WindowsManager()->Show<PopUpWindow, std::string>("generic_error");
class IWindowsManager : public virtual IModule {
public:
    template <std::derived_from<IWindow> T>
    Ref<T> Show() {
        const Ref<T> window = GetWindow<T>();
        ShowWindow(window.Get());
        return window;
    }

    template <class T, class R>
        requires std::derived_from<T, IWindowWithResult<R>> IPromise<R> Show() {
            return Ask<T, R>([](T&) {});
        }

    template <class T, class A>
        requires std::derived_from<T, IWindowWithArgs<A>> Ref<T> Show(std::type_identity_t<A> args) {
            const Ref<T> window = GetWindow<T>();
            if (!window) return nullptr;
            window->SetArgs(std::move(args));
            ShowWindow(window.Get());
            return window;
        }

    template <class T, class A, class R>
        requires std::derived_from<T, IWindowWithArgsAndResult<A, R>> IPromise<R> Show(std::type_identity_t<A> args) {
            return Ask<T, R>([&](T& window) { window.SetArgs(std::move(args)); });
        }

    /// A full-screen window leaves only when it is the top-most one. A pop-up starts to leave by the next frame.
    template <std::derived_from<IWindow> T>
    Ref<T> Hide() {
        const Ref<T> window = GetWindow<T>();
        if (window) window->Hide();
        return window;
    }

    template <std::derived_from<IWindow> T>
    Ref<T> GetWindow() {
        return dynamic_cast<T*>(FindWindow(typeid(T)));
    }

    /// Both are empty for an empty stack.
    virtual Ref<IWindow> GetTopWindow() const = 0;
    virtual Ref<IWindow> GetBottomWindow() const = 0;
    /// The live stack, top entry first. Make no request while walking it.
    virtual const std::deque<Ref<IWindow>>& GetWindowStack() const = 0;

    /// The back step: hides the top-most full-screen window with its pop-ups, and brings back what was below.
    virtual void HideTopFullScreenWindow() = 0;
    virtual void HideAll() = 0;

    /// Replaces the stack, bottom first, and shows its top-most full-screen window and all above. It hides nothing.
    virtual void SetStack(std::vector<Ref<IWindow>> windows) = 0;

    template <std::derived_from<IWindow>... Windows>
    void SetStack() {
        SetStack(std::vector<Ref<IWindow>>{GetWindow<Windows>()...});
    }

    virtual bool IsShowingAnimation() const = 0;
    virtual void SetTopBarShown(bool visible) = 0;
    /// Makes one, with a warning, when there is none of this type.
    virtual Ref<IRootCanvas> GetRootCanvas(CanvasType type) = 0;

protected:
    virtual IWindow* FindWindow(const std::type_info& type) = 0;
    virtual void ShowWindow(IWindow* window) = 0;

private:
    template <class T, class R, class Prepare>
    IPromise<R> Ask(Prepare prepare) {
        const Ref<T> window = GetWindow<T>();
        if (!window) return Promise<R>::Rejected(Error("There is no window of type " + ShortTypeName(typeid(T))));
        window->CreateNewResultPromise();
        const IPromise<R> result = window->Result();
        prepare(*window);
        ShowWindow(window.Get());
        return result;
    }

    DESCRIBE(IWindowsManager, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
