/*
 * Puts together the level's whole interface on one canvas and creates the sound player beside it.
 * Each screen is built elsewhere and fills its own fields of the controllers passed to it.
 */
#include "content/screens/LevelScreens.h"

#include <string>

#include "content/screens/Screens.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "game/level/LevelController.h"
#include "game/screens/LevelUIController.h"
#include "game/sound/AudioManager.h"
#include "game/widgets/DontDestroyMe.h"

namespace Content {

using namespace Style;

namespace {

void AddSoundPlayer() {
    SceneObject& object = SceneObject::Create("AudioManager");
    object.AddComponent<DontDestroyMe>();
    auto& player = object.AddComponent<AudioManager>();
    // The reference is for immediate use, since the next add may move the sounds.
    const auto add = [&](const std::string& name) -> Sound& {
        return player.sounds.emplace_back(Sound{.Name = name, .Clip = Resources::Load<AudioClip>("Sounds/" + name)});
    };
    // The block sound is then added three times under one name, at pitches 0, 2 and 5 semitones
    // up.
    for (const char* name : {"collect_coin", "Click", "level_start", "level_complete"}) add(name);
    // Three notes of one scale, so that a row of blocks plays a tune.
    for (const float pitch : {1.0f, 1.1225f, 1.335f}) add("collect_block").Pitch = pitch;
    // The name must match that of an added sound, so the next line reuses the field.
    player.playOnStart = "Menu Background";
    add(player.playOnStart).Loop = true;
}

}  // namespace

void BuildLevelScreens(LevelController& level, FinishLevelController& finish, CollectBoard& board) {
    // Exists before the screens, which write into its fields. Their order is also the order of
    // drawing, so the lose screen covers those before it.
    auto& ui = level.Owner().AddComponent<LevelUIController>();
    RectTransform& screens = AddSafeArea(Canvas::Create("Screens"));
    AddPointLabels(screens, level, finish);
    AddRunScreen(screens, ui, board);
    AddKickScreen(screens, ui, finish);
    AddWinScreen(screens, ui, level, finish);
    AddMoney(screens, ui);
    AddStartScreen(screens, ui);
    AddLoseScreen(screens, level);
    AddSceneFade();
    AddSoundPlayer();
}

}  // namespace Content
