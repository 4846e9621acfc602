/*
 * Decides at the start whether the reminder icon shows, from the stored time of the last tap; a
 * tap hides it and stores a new time.
 */
#include "ui/widgets/ClickReminder.h"

#include "base/time/DateTime.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"

namespace VantorFramework::Utils::UI {

void ClickReminder::OnStart() {
    button->onClick.Add(this, &ClickReminder::OnClick);
    const std::optional<DateTime> clicked = DateTime::Parse(Preferences::GetString(PreferenceKey()));
    // With 24 hours, a tap 23 hours ago keeps the icon hidden, while a time that does not parse
    // shows it.
    reminderIcon->SetActive(!clicked || Time::UtcNow() - *clicked > TimeSpan::FromHours(durationHours));
}

void ClickReminder::OnClick() {
    reminderIcon->SetActive(false);
    Preferences::SetString(PreferenceKey(), Time::UtcNow().ToString());
    Preferences::Save();
}

}  // namespace VantorFramework::Utils::UI
