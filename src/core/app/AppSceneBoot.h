/*
 * Adds a loading screen and a main scene to the boot sequence by filling in the hooks of
 * `AppBoot`. The screen is looked up and shown before the app starts, follows the loading
 * progress, and is hidden once the main scene has settled. A restart shows it again and begins to
 * unload the scene; `RestartRoutine` then polls `IsReadyToRestart` each frame until that is done.
 */
#pragma once

#include <memory>

#include "core/app/AppBoot.h"
#include "core/app/ILoadingScreen.h"
#include "core/links/LinkAttributes.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"

namespace VantorFramework::Core {

/// A boot that shows a loading screen while the app starts, and then adds the main scene. Both are optional.
template <class A>
class AppSceneBoot : public AppBoot<A> {
public:
    SceneLink mainScene;
    Ref<SceneObject> loadingScreenWrapper;

    virtual IPromise<> ShowLoadingScreen() {
        if (!loadingScreen_) return Promise<>::Resolved();
        // The screen is reused after a restart, so it must not open with the last run's progress.
        loadingScreen_->SetLoadProgress(0);
        return loadingScreen_->Show();
    }

    virtual IPromise<> HideLoadingScreen() { return loadingScreen_ ? loadingScreen_->Hide() : Promise<>::Resolved(); }

protected:
    AppSceneBoot() = default;

    virtual int TargetFrameRate() const { return 60; }
    virtual int SleepTimeout() const { return Application::kNeverSleep; }
    virtual void OnMainSceneLoaded() {}

    virtual IPromise<bool> LoadMainScene() {
        const auto load =
            mainScene.HasValue() ? Scenes::Load(mainScene.ToString(), Scenes::LoadMode::Additive) : nullptr;
        // Having no scene to load counts as success, so the screen is still hidden.
        if (!load) return Promise<bool>::Resolved(true);
        const auto loaded = Promise<bool>::Create();
        // Captures only a reference to the operation's own field. Holding the shared pointer in
        // the operation's event would make the operation own itself.
        load->Completed.Add([loaded, &done = load->done] { loaded.Resolve(done); });
        return loaded;
    }

    // A derived boot that overrides this has to call it, since `loadingScreen_` is set nowhere
    // else.
    void OnAppWillBoot() override {
        Time::SetTargetFrameRate(TargetFrameRate());
        Application::SetSleepTimeout(SleepTimeout());
        if (loadingScreenWrapper) loadingScreen_ = loadingScreenWrapper->template GetComponent<ILoadingScreen>();
        if (loadingScreen_) loadingScreen_->SetVersion(std::string(Application::kVersion));
        ShowLoadingScreen();
    }

    void OnLoadingProgressChanged(float progress) override {
        if (loadingScreen_) loadingScreen_->SetLoadProgress(progress);
    }

    void OnAppInitialized() override {
        // `Always`, so a scene that fails to load does not leave the loading screen up.
        LoadMainScene().Always(this->Bind([this] {
            HideLoadingScreen();
            OnMainSceneLoaded();
        }));
    }

    void OnAppWillBeRestarted() override {
        sceneUnloadOperation_ = Scenes::Unload(mainScene.ToString());
        ShowLoadingScreen();
    }

    // Without an unload operation there is nothing to wait for.
    bool IsReadyToRestart() override { return !sceneUnloadOperation_ || sceneUnloadOperation_->done; }

private:
    Ref<ILoadingScreen> loadingScreen_;
    std::shared_ptr<SceneOperation> sceneUnloadOperation_;

    DESCRIBE(AppSceneBoot, (Core::AppBoot<A>), mainScene, loadingScreenWrapper)
    ATTRIBUTES(OnField("loadingScreenWrapper", CheckInterfaceAttribute({&TypeOf<ILoadingScreen>()})))
};

}  // namespace VantorFramework::Core
