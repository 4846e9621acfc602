/*
 * Adds up frame time to light the dots in turn, and starts the scene load once.
 */
#include "game/loading/SceneLoader.h"

#include "engine/runtime/Time.h"

void SceneLoader::OnStart() {
    for (const auto& dot : loadingPoints) dot->SetActive(false);
}

void SceneLoader::OnFrame() {
    counterTimer_ += Time::Delta();
    const int count = static_cast<int>(loadingPoints.size());
    // With 10 dots, dot 7 lights after 0.7 seconds and starts the load.
    for (int i = 0; i < count && static_cast<float>(i) / static_cast<float>(count) < counterTimer_; ++i) {
        loadingPoints[i]->SetActive(true);
        if (i == count - 3 && !isLoadingStart_) {
            isLoadingStart_ = true;
            loadingOperation_ = Scenes::Load(kLevelScene);
        }
    }
}
