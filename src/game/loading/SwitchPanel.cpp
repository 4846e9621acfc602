/*
 * Keeps the scene name while the fade runs, since OnFadeComplete takes no argument and loads
 * whatever was stored last.
 */
#include "game/loading/SwitchPanel.h"

#include <utility>

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scenes.h"

void SwitchPanel::FadeToLevel(std::string sceneName) {
    levelToLoad = std::move(sceneName);
    if (auto* cover = animator->GetComponent<CanvasGroup>()) cover->blocksRaycasts = true;
    animator->SetTrigger("FadeOut");
}

void SwitchPanel::OnFadeComplete() {
    Scenes::Load(levelToLoad);
}
