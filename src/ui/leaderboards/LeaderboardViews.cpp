/*
 * Copies a leaderboard entry or a leaderboard's title into the widgets of a list element, each
 * time the element is set up with a value.
 */
#include "ui/leaderboards/LeaderboardViews.h"

#include <string>

#include "ui/Localized.h"

namespace VantorFramework::Utils::UI {

void LeaderboardEntryView::OnSetUp(const Core::ILeaderboard::Entry& entry) {
    displayName->SetText(entry->DisplayName);
    position->SetText(std::to_string(entry->Position));
    score->SetText(entry->Score.ToString());
    // The avatar widget may be absent, and ShowAvatar uses it without a test.
    if (avatar) ShowAvatar(entry->Avatar);
    if (valueIcon && entry->ValueIcon) valueIcon->sprite = entry->ValueIcon;
}

void LeaderboardEntryView::ShowAvatar(const Core::IPromise<std::shared_ptr<Texture>>& download) {
    if (!download) return avatar->SetUp({});
    // A picture that fails to come is the fallback, not a spinner that turns for ever.
    const auto shown = Core::Promise<std::shared_ptr<Texture>>::Create();
    // Each call resolves its own promise, so a late download for a row's earlier value does not
    // touch the promise made for the present one.
    download.Always(Bind([this, shown](const std::shared_ptr<Texture>& picture) {
        shown.Resolve(picture ? picture : avatar->fallbackTexture);
    }));
    avatar->SetUp(shown);
}

void LeaderboardButton::OnSetUp(const std::shared_ptr<Core::ILeaderboard>& leaderboard) {
    nameText->SetText(Localized(leaderboard->GetTitle()));
}

}  // namespace VantorFramework::Utils::UI
