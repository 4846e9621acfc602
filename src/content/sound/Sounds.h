#pragma once

namespace Content {

/// Adds the game's sounds to the run's resources, each an `Engine::AudioClip` at "Sounds/<the name it is played by>":
/// "collect_block", "collect_coin", "Click", "level_start", "level_complete" and the loop "Menu Background". They are
/// balanced against each other at full volume and normal pitch.
void AddSounds();

}  // namespace Content
