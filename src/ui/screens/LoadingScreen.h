#pragma once

#include <string>

#include "core/app/ILoadingScreen.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"

namespace VantorFramework::Utils::UI {

/// What a scene boot shows: a bar that glides towards the reported progress, in game time, and the version.
class LoadingScreen final : public Component, public ILoadingScreen {
public:
    /// Both are optional.
    Ref<Image> loadingBar;
    Ref<Text> versionText;

    IPromise<> Show() override;
    IPromise<> Hide() override;
    void SetLoadProgress(float progress) override { currentLoadingProgress_ = progress; }
    void SetVersion(const std::string& version) override;

    void OnFrame() override;

private:
    float currentLoadingProgress_ = 0;

    DESCRIBE(LoadingScreen, (Component, ILoadingScreen), loadingBar, versionText)
};

}  // namespace VantorFramework::Utils::UI
