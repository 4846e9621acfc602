/*
 * Plays a real level with a driver and stops at the moments worth a picture: first through a win,
 * then through a loss. `driveUntil` moves the game on between pictures, and `tap` presses named
 * buttons and refreshes the view.
 */
#include "engine/scene/Scenes.h"
#include "game/save/SaveController.h"
#include "playtest/gallery/Gallery.h"
#include "support/Driver.h"

namespace {

GALLERY(GameScreens) {
    Testing::LevelView view;
    Testing::Driver driver;
    const auto tap = [&](const char* name, double thenWait) {
        user.Tap(Ref(Scenes::FindByName(name)));
        Seconds(thenWait);
        // The view was made before the scene was loaded, and "Continue" can change the scene
        // again, so it is refreshed before its parts are read.
        view.Refresh();
    };
    const auto driveUntil = [&](const auto& condition) {
        // The comma makes the driver act only while the condition is unmet, and gives false so
        // that the run goes on. Reaching the limit of 120 throws, which fails the series rather
        // than taking a wrong picture.
        if (!RunUntil([&] { return condition() || (driver.Act(), false); }, 120)) throw Error("The run got stuck");
    };

    BootSdk();
    SaveController::SetMoney(120);
    Scenes::Load(kLevelScene);
    Seconds(4);
    Shoot("game-start");
    tap("SettingsButton", 0.5);
    Shoot("game-settings");
    tap("SettingsButton", 0.5);

    driveUntil([&] { return view.StackSize() > 30 && view.ui->greatLabel->Owner().ActiveSelf(); });
    Shoot("game-run");
    driveUntil([&] { return view.finish->ForceOnFinishing() > 0.6f; });
    Shoot("game-force");
    driveUntil([&] { return view.finish->IsFinishDone(); });
    Seconds(0.8);
    Shoot("game-multiplier");
    driveUntil([&] { return view.ShowsWin(); });
    Seconds(6);
    Shoot("game-win");
    tap("Continue", 1);

    // Set only after the win has been pictured, since the same driver plays both levels.
    driver.triesToLose = true;
    driveUntil([&] { return view.level->IsLose(); });
    Seconds(3);
    Shoot("game-lose");
}

}  // namespace
