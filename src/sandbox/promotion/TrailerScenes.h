#pragma once

#include <string>

namespace Sandbox {

/// A moment of an invented game's trailer, from 0 to 1, as an SVG document of 4:3. Throws `ArgumentError` for a game
/// that has none.
std::string DrawTrailerScene(const std::string& game, float time);

}  // namespace Sandbox
