#pragma once

#include <string>

#include "content/style/Modal.h"
#include "engine/assets/Resources.h"

namespace Content {

/// The template that the manifest's link to the window manager names.
inline constexpr char kWindowsManagerTemplate[] = "Modules/WindowsManager";
inline constexpr char kLoadingScreenTemplate[] = "Screens/LoadingScreen";

/// Adds those two, and the windows of the UI kit.
void AddWindowTemplates();

/// Adds a template of the window class `W` to the folder that the window manager reads. Its root fills the safe area;
/// `build` puts the rest under it.
template <class W>
void AddWindowTemplate(void (*build)(W& window)) {
    using namespace Engine;
    Resources::AddTemplate("Windows/" + TypeOf<W>().Name(), [build]() -> SceneObject& {
        return RectTransform::Create("Window").Owner().AddComponent<W>([&](W& window) { build(window); }).Owner();
    });
}

}  // namespace Content
