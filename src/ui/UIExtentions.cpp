/*
 * Formats times and multipliers for display and binds a text to a changing number. Times given in
 * seconds become a span first, and the span versions then pick the units by its total length.
 */
#include "ui/UIExtentions.h"

#include <cmath>

#include "base/text/NumberText.h"

namespace VantorFramework::Utils::UIExtentions {
namespace {

TimeSpan ToSpan(double seconds) {
    // 59.9996 becomes 60 and shows as "01:00", while 59.9994 becomes 59.999 and still shows as
    // "00:59".
    return TimeSpan::FromSeconds(std::round(seconds * 1000) / 1000);
}

std::string TwoDigits(int value) {
    return FormatNumber(value, "00");
}

}  // namespace

std::string ToTimerString(TimeSpan timeLeft) {
    // Totals choose the form and parts fill it in: 29 hours are 1.2 days in total, shown as 1 day
    // and 5 hours. Minutes and seconds are dropped here.
    if (timeLeft.TotalDays() >= 1) return TwoDigits(timeLeft.Days()) + "d" + TwoDigits(timeLeft.Hours()) + "h";
    const std::string rest = TwoDigits(timeLeft.Minutes()) + ":" + TwoDigits(timeLeft.Seconds());
    return timeLeft.TotalHours() >= 1 ? TwoDigits(timeLeft.Hours()) + ":" + rest : rest;
}

std::string ToTimerString(double seconds) {
    return ToTimerString(ToSpan(seconds));
}

std::string ToDurationString(TimeSpan time, ILocalizationManager& localization) {
    // Smaller units are cut off, not rounded: 90 minutes are 1.5 hours in total and give "#hours"
    // with 1.
    if (time.TotalDays() >= 1) return localization.GetText("#days", {time.Days()});
    if (time.TotalHours() >= 1) return localization.GetText("#hours", {time.Hours()});
    if (time.TotalMinutes() >= 1) return localization.GetText("#minutes", {time.Minutes()});
    return localization.GetText("#seconds", {time.Seconds()});
}

std::string ToDurationString(float seconds, ILocalizationManager& localization) {
    return ToDurationString(ToSpan(seconds), localization);
}

std::string ToTimeAgoString(TimeSpan time, ILocalizationManager& localization) {
    return ToDurationString(time, localization) + " " + localization.GetText("#ago");
}

std::string ToMultiplierString(float multiplier) {
    if (multiplier == 0) return {};
    return "x " + FormatNumber(multiplier, std::fmod(multiplier, 1.0f) != 0 ? "0.0" : "0");
}

void SubscribeToEvent(Text& text, IStatefulEvent<BigNumber>& statefulEvent) {
    const auto show = [&text](const BigNumber& value) { text.SetText(value.ToString()); };
    // Shown once by hand, so the text is right before the first change.
    show(statefulEvent.Value());
    statefulEvent.OnValueChanged.Add(&text, show);
}

}  // namespace VantorFramework::Utils::UIExtentions
