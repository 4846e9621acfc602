#pragma once

#include <array>

#include "engine/math/Color.h"

/// The colours of the world.
namespace Content::Palette {

using Engine::Color;

/// The colours to collect: one light, one middling and one dark, so that they can be told apart without their hues.
inline constexpr std::array kBlocks{Color::Hex(0xFFC61A), Color::Hex(0xFF5A8C), Color::Hex(0x265CFA)};
inline constexpr Color kBonus = Color::Hex(0x12D6A8);

inline constexpr Color kRoad = Color::Hex(0xF8F6FF);
inline constexpr Color kRoadBand = Color::Hex(0xEEEAFC);
inline constexpr Color kRoadLine = Color::Hex(0xD9D2F5);
inline constexpr Color kKerb = Color::Hex(0x9C86F2);
inline constexpr Color kTrim = Color::Hex(0xFFFFFF);
inline constexpr Color kDark = Color::Hex(0x2B2D52);
inline constexpr Color kSteel = Color::Hex(0xC9D1E6);
inline constexpr Color kDanger = Color::Hex(0xFF3B1F);
inline constexpr Color kGold = Color::Hex(0xFFD338);
inline constexpr Color kDeepGold = Color::Hex(0xF59A14);
inline constexpr Color kShadow = Color::Hex(0x3A2F7A, 0.3f);

inline constexpr std::array kRainbow{Color::Hex(0xFF5468), Color::Hex(0xFF9230), Color::Hex(0xFFD338),
                                     Color::Hex(0x58D858), Color::Hex(0x1FCFD0), Color::Hex(0x3D8BFF),
                                     Color::Hex(0x9760F5), Color::Hex(0xF05AD0)};

}  // namespace Content::Palette
