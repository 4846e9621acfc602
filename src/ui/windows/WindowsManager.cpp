/*
 * Builds the window system at start-up and answers lookups by type afterwards. GetInitPromise
 * gathers the canvases, readies the top bar, then hands each loaded template to Register, which
 * adds a hidden copy to windowInstances_. FindWindow searches that list, and FindCanvas searches
 * canvases_. The canvases have to come first: Register needs a parent for its copy, and FindCanvas
 * would create a default one if the list were still empty.
 */
#include "ui/windows/WindowsManager.h"

#include <fmt/format.h>

#include "engine/runtime/Guarded.h"
#include "engine/scene/Instantiate.h"

namespace VantorFramework::Windows {

IPromise<> WindowsManager::GetInitPromise() {
    for (RootCanvas* canvas : Owner().GetComponentsInChildren<RootCanvas>()) {
        canvases_.emplace_back(canvas);
        canvas->ApplySafeArea();
    }
    InitTopBar();

    WindowList allWindows;
    App().ResourcesManager()->LoadAll<Window>(windowsResourcesFolder, allWindows);
    for (const Ref<Window>& original : allWindows) Register(*original);

    // This hook runs once the app is ready, not during Init in Register. Each call is guarded, so
    // a window that throws does not keep the others from theirs.
    App().Ready().Done(Bind([this] {
        for (const Ref<Window>& window : windowInstances_) {
            Guarded(typeid(*window), [&] { window->OnAppInitialized(); });
        }
    }));
    return Promise<>::Resolved();
}

void WindowsManager::InitTopBar() {
    if (topBarObject) topBar_ = topBarObject->GetComponent<ITopBar>();
    if (!topBar_) return;
    topBar_->Init();
    // Position and parent are noted before an animation can move the bar into a container;
    // ResetTopBarPos restores both.
    topBarStartPos_ = topBar_->GetRectTransform().LocalPosition();
    topBarParent_ = topBar_->GetRectTransform().Parent();
    topBar_->SetIsShown(false);
}

void WindowsManager::Register(const Window& original) {
    const std::string& name = original.Owner().Name();
    // Types are compared exactly, so a window derived from a registered one still counts as new.
    if (Registered(typeid(original))) {
        return Log::Error(
            fmt::format("Ignoring window {} of type {}. Already added! Remove the duplicate from Resources/{}", name,
                        ShortTypeName(typeid(original)), windowsResourcesFolder));
    }

    Window& window = Instantiate(original);
    // A copy that throws here is switched off and left out of windowInstances_, so FindWindow
    // reports its type as not found.
    if (!Guarded(typeid(window), [&] { window.Init(*this); })) {
        Log::Error("Window <b>" + name + "</b> not initialized! Exception was thrown. Ignoring...");
        return window.Owner().SetActive(false);
    }

    RectTransform& rect = window.GetRectTransform();
    rect.SetParent(&FindCanvas(window.GetCanvasType()).GetRectTransform());
    rect.SetLocalScale(Vec3(1));
    // A pop-up takes its layout from the template, not from the copy that was just reparented.
    rect.SetAnchoredPosition(window.isFullScreen ? Vec2() : original.GetRectTransform().AnchoredPosition());
    rect.SetSizeDelta(window.isFullScreen ? Vec2() : original.GetRectTransform().SizeDelta());
    window.SetHidden();
    windowInstances_.emplace_back(window);
}

Window* WindowsManager::Registered(const std::type_info& type) const {
    for (const Ref<Window>& window : windowInstances_) {
        if (typeid(*window) == type) return window.Get();
    }
    return nullptr;
}

IWindow* WindowsManager::FindWindow(const std::type_info& type) {
    Window* window = Registered(type);
    if (!window) {
        Log::Error(fmt::format(
            "Error trying to get window of type {0}. Not found! Put window prefab with script {0} attached to it "
            "inside Resources/{1}",
            ShortTypeName(type), windowsResourcesFolder));
    }
    return window;
}

RootCanvas& WindowsManager::FindCanvas(CanvasType type) {
    for (const Ref<RootCanvas>& canvas : canvases_) {
        if (canvas->type == type) return *canvas;
    }
    SceneObject& object = Canvas::Create(EnumName(type)).Owner();
    // Its windows must outlast the scene, as the manager does.
    object.KeepAcrossLoads();
    RootCanvas& canvas = object.AddComponent<RootCanvas>();
    canvas.type = type;
    // Once listed, the new canvas serves later requests for the same type.
    canvases_.emplace_back(canvas);
    Log::Warning(fmt::format("Canvas root of type {0} not found. Creating default one", EnumName(type)));
    return canvas;
}

void WindowsManager::SetTopBarShown(bool visible) {
    if (topBar_) topBar_->SetIsShown(visible);
}

}  // namespace VantorFramework::Windows
