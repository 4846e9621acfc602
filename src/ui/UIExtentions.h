#pragma once

#include <concepts>
#include <string>

#include "base/time/TimeSpan.h"
#include "core/numbers/BigNumber.h"
#include "core/observable/StatefulEvent.h"
#include "core/services/device/ILocalizationManager.h"
#include "engine/canvas/graphics/Text.h"

/// Times and numbers as the player reads them. Seconds are first rounded to the millisecond.

namespace VantorFramework::Utils::UIExtentions {

/// "01d05h" from a day up, "03:04:05" from an hour up, else "00:59". Never rounds up.
std::string ToTimerString(TimeSpan timeLeft);
std::string ToTimerString(double seconds);

/// The whole number of the largest unit that fits, translated.
std::string ToDurationString(TimeSpan time, ILocalizationManager& localization);
std::string ToDurationString(float seconds, ILocalizationManager& localization);
std::string ToTimeAgoString(TimeSpan time, ILocalizationManager& localization);

/// "x 2" or "x 1.5"; empty for 0.
std::string ToMultiplierString(float multiplier);

/// Has `text` show the value now and after every change, for as long as it lives.
void SubscribeToEvent(Text& text, IStatefulEvent<BigNumber>& statefulEvent);

}  // namespace VantorFramework::Utils::UIExtentions
