/*
 * Loads the level scene and pictures the promoted games in turn; the names only label the files,
 * so the 4.8-second waits must keep step with the rotation.
 */
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "playtest/gallery/Gallery.h"

namespace {

GALLERY(CrossPromotion) {
    BootSdk();
    Scenes::Load(kLevelScene);
    for (const std::string game : {"lantern", "orbit", "harbor"}) {
        Seconds(4.8);
        Shoot("cross-promotion-" + game);
    }
}

}  // namespace
