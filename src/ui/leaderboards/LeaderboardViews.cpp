#include "ui/leaderboards/LeaderboardViews.h"

#include <string>

#include "ui/Localized.h"

namespace VantorFramework::Utils::UI {

void LeaderboardEntryView::OnSetUp(const Core::ILeaderboard::Entry& entry) {
    displayName->SetText(entry->DisplayName);
    position->SetText(std::to_string(entry->Position));
    score->SetText(entry->Score.ToString());
    if (avatar) ShowAvatar(entry->Avatar);
    if (valueIcon && entry->ValueIcon) valueIcon->sprite = entry->ValueIcon;
}

void LeaderboardEntryView::ShowAvatar(const Core::IPromise<std::shared_ptr<Texture>>& download) {
    awaitedAvatar_ = download ? decltype(awaitedAvatar_)::Create() : decltype(awaitedAvatar_)();
    avatar->SetUp(awaitedAvatar_);
    if (!download) return;
    download.Always(Bind([this, awaited = awaitedAvatar_](const std::shared_ptr<Texture>& picture) {
        if (awaited == awaitedAvatar_) awaited.Resolve(picture ? picture : avatar->fallbackTexture);
    }));
}

void LeaderboardButton::OnSetUp(const std::shared_ptr<Core::ILeaderboard>& leaderboard) {
    nameText->SetText(Localized(leaderboard->GetTitle()));
}

}  // namespace VantorFramework::Utils::UI
