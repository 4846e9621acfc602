#pragma once

#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Utils::UI {

/// Keeps the player waiting for a promise. It hides when that resolves; a rejection stays until the player closes it.
/// Only the promise of the latest request counts, also when that came while the window was up.
class ProcessWindow final : public Windows::WindowWithArgs<IPromise<>> {
public:
    Ref<SceneObject> errorPanel;
    /// The window turns it.
    Ref<Transform> progressIcon;
    Ref<SceneObject> processPanel;

    void SetArgs(IPromise<> promise) override;
    void OnStartShowing(const IPromise<>& promise) override;
    void OnFrame() override;

private:
    void Watch(const IPromise<>& promise);
    void SetFailed(bool failed);

    DESCRIBE(ProcessWindow, (Window), errorPanel, progressIcon, processPanel)
};

}  // namespace VantorFramework::Utils::UI
