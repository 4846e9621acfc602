#pragma once

#include <string>

#include "content/style/Controls.h"

/// What several of the game's screens share.
namespace Content {

/// The game's name, about 760x280.
Engine::RectTransform& AddLogo(Style::Node parent, const Style::Spot& spot);

/// The markers of five levels, about 600x90. The last is the bonus level.
Engine::RectTransform& AddLevelRow(Style::Node parent, const Style::Spot& spot, bool currentIsPassed);

/// The disc in the top left corner that holds the level's number, which is the text returned.
Engine::Text& AddLevelBadge(Style::Node parent);

/// The large score at the top of the screen.
Engine::Text& AddScoreLabel(Style::Node parent);

/// A bar that reads over any part of the world.
Engine::Slider& AddGauge(Style::Node parent, const Style::Spot& spot, Engine::Color color);

/// An icon whose texture can be swapped.
Engine::RawImage& AddRawIcon(Style::Node parent, const std::string& name, const Style::Spot& spot);

/// Names the button, and makes it click through the game's own sound player.
Engine::Button& Clicking(Engine::Button& button, std::string name);

}  // namespace Content
