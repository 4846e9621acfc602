#pragma once

#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Utils::UI {

/// Keeps the player waiting for a promise. It hides when that resolves; a rejection stays until the player closes it.
class ProcessWindow final : public Windows::WindowWithArgs<IPromise<>> {
public:
    Ref<SceneObject> errorPanel;
    /// The window turns it.
    Ref<Transform> progressIcon;
    Ref<SceneObject> processPanel;

    void OnStartShowing(const IPromise<>& promise) override;
    void OnFrame() override;

private:
    void SetFailed(bool failed);

    DESCRIBE(ProcessWindow, (Window), errorPanel, progressIcon, processPanel)
};

}  // namespace VantorFramework::Utils::UI
