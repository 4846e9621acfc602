#pragma once

class PlayerMoveController;

namespace Content {

/// Builds the runner at the origin, with its figure, board and triggers, and sets how it moves, collects and kicks.
/// Its first path, and the board's links to the screens and the vignette, are left to the scene.
PlayerMoveController& BuildRunner();

}  // namespace Content
