#pragma once

namespace Content {

/// The scene that the game starts in. It goes on to the level by itself.
inline constexpr char kLoadingScene[] = "LoadingScene";

/// Adds the loading scene, the level scene and the templates that its road is made of.
void AddGameScenes();

}  // namespace Content
