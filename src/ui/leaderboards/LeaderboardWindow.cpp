/*
 * Shows one leaderboard at a time, chosen by a toolbar tab, with its rows and the player's own
 * row. Selecting a tab leads to DisplayLeaderboard, which uses the rows the leaderboard holds or
 * goes through FetchEntries; both ways end in ShowRows. Fetches finish later, so their callbacks
 * compare their leaderboard with the selected one before they draw. Handlers added to the
 * leaderboards and the login on showing are removed on hiding.
 */
#include "ui/leaderboards/LeaderboardWindow.h"

#include "core/app/App.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/IFacebookCloudAuthentication.h"
#include "ui/Localized.h"

namespace VantorFramework::Utils::UI {

using namespace Core;

namespace {

// Null when the app has no such module, so callers test the result.
Ref<IFacebookCloudAuthentication> SocialLogin() {
    return App<>::Core()->GetModule<IFacebookCloudAuthentication>();
}

Ref<ICloudAuthentication> Login() {
    return App<>::Core()->GetModule<ICloudAuthentication>();
}

}  // namespace

std::string LeaderboardWindow::LeaderboardTab::Name() const {
    return Localized(Leaderboard->GetTitle());
}

void LeaderboardWindow::OnStartShowing(const std::vector<Leaderboard>& leaderboards) {
    // The tabs of the last show are kept until here, because OnStartHiding needs them to remove
    // its handlers.
    leaderboards_.clear();
    for (const Leaderboard& leaderboard : leaderboards) {
        leaderboards_.push_back(std::make_shared<LeaderboardTab>(leaderboard));
        leaderboard->OnPlayerEntryUpdated.Add(this, &LeaderboardWindow::Leaderboard_OnPlayerEntryUpdated);
    }

    if (const auto login = Login()) login->OnPlayerChanged.Add(this, &LeaderboardWindow::Auth_OnPlayerChanged);

    // The toolbar gets the tabs in the order of leaderboards_, so a tab's index is also its index
    // in that list.
    toolbar->SetUp({leaderboards_.begin(), leaderboards_.end()}, 0);
    // Hiding leaves this handler and those of the buttons in place. Without the removal, a second
    // show would make each run twice.
    toolbar->SelectedTab().OnValueChanged.Remove(this, &LeaderboardWindow::SelectedTab_OnValueChanged);
    toolbar->SelectedTab().OnValueChanged.Add(this, &LeaderboardWindow::SelectedTab_OnValueChanged);
    toolbar->SetSelected(0);

    globalLeaderboardsButton->onClick.RemoveAll(this);
    friendsOnlyLeaderboardButton->onClick.RemoveAll(this);
    globalLeaderboardsButton->onClick.Add(this, [this] { SetLeaderboardTypeAsFriendsOnly(false); });
    friendsOnlyLeaderboardButton->onClick.Add(this, [this] { SetLeaderboardTypeAsFriendsOnly(true); });
    if (!SocialLogin()) friendsOnlyLeaderboardButton->Owner().SetActive(false);
}

void LeaderboardWindow::OnStartHiding() {
    if (const auto login = Login()) login->OnPlayerChanged.Remove(this, &LeaderboardWindow::Auth_OnPlayerChanged);
    for (const auto& tab : leaderboards_) {
        tab->Leaderboard->OnPlayerEntryUpdated.Remove(this, &LeaderboardWindow::Leaderboard_OnPlayerEntryUpdated);
    }
}

void LeaderboardWindow::OnFrame() {
    if (elements) elements->UpdateElements<LeaderboardEntryView, ILeaderboard::Entry>();
}

LeaderboardWindow::Leaderboard LeaderboardWindow::GetSelectedLeaderboard() const {
    const int index = toolbar->SelectedTab().Value();
    // The signed size lets an index of -1 compare correctly. An index out of range gives null,
    // which DisplayLeaderboard shows as an empty list.
    return index >= 0 && index < std::ssize(leaderboards_) ? leaderboards_[index]->Leaderboard : nullptr;
}

void LeaderboardWindow::SelectedTab_OnValueChanged(int) {
    DisplayLeaderboard(GetSelectedLeaderboard());
}

void LeaderboardWindow::DisplayLeaderboard(const Leaderboard& leaderboard) {
    elements->Clear();
    if (!leaderboard) {
        ShowPlayerRow(nullptr);
        return ShowRows({});
    }

    const ILeaderboard::Entry ownRow = leaderboard->GetPlayerEntry();
    ShowPlayerRow(ownRow);
    // Until the fetched row arrives, the player's row stays hidden. The answer is dropped if
    // another tab has been selected meanwhile.
    if (!ownRow) {
        leaderboard->FetchPlayerEntry().Done(Bind([this, leaderboard](const ILeaderboard::Entry& row) {
            if (leaderboard == GetSelectedLeaderboard()) ShowPlayerRow(row);
        }));
    }

    const std::vector<ILeaderboard::Entry> rows = leaderboard->GetPlayers();
    // Held rows are used only when there are some and the leaderboard says they are in sync;
    // otherwise they are fetched in the current ranking.
    if (rows.empty() || !leaderboard->EntriesInSync()) return FetchEntries(leaderboard, isCurrentlyFriendsOnly_);
    ShowRows(rows);
}

void LeaderboardWindow::FetchEntries(const Leaderboard& leaderboard, bool isFriendsOnly) {
    elements->Clear();
    // ShowRows is what turns the loading panel off again.
    loadingPanel->SetActive(true);
    leaderboard->FetchEntries(isFriendsOnly)
        .Done(Bind([this, leaderboard](const std::vector<ILeaderboard::Entry>& rows) {
            if (leaderboard == GetSelectedLeaderboard()) ShowRows(rows);
        }));
}

void LeaderboardWindow::SetLeaderboardTypeAsFriendsOnly(bool isFriendsOnly) {
    const auto social = SocialLogin();
    // The flag can be true only when there is a social module, so the next line can use the module
    // without another test.
    isCurrentlyFriendsOnly_ = isFriendsOnly && social;
    if (isCurrentlyFriendsOnly_ && !social->IsLinked()) {
        // The flag is set before the link is requested, so the update that follows a successful
        // link already uses the friends' ranking.
        social->LinkAccount().Done(Bind(&LeaderboardWindow::UpdateLeaderboards));
    } else {
        UpdateLeaderboards();
    }
}

void LeaderboardWindow::UpdateLeaderboards() {
    // Each button shows only while the other ranking is on. The social login is tested again
    // because this line would otherwise bring back the button that OnStartShowing hid.
    globalLeaderboardsButton->Owner().SetActive(isCurrentlyFriendsOnly_);
    friendsOnlyLeaderboardButton->Owner().SetActive(!isCurrentlyFriendsOnly_ && SocialLogin());
    // Each tab is fetched, but only the answer for the selected one is drawn.
    for (const auto& tab : leaderboards_) FetchEntries(tab->Leaderboard, isCurrentlyFriendsOnly_);
}

void LeaderboardWindow::Auth_OnPlayerChanged() {
    // The rows on show, the friends' and the player's own, were another player's; without one there are none.
    if (Login()->LoggedIn()) return DisplayLeaderboard(GetSelectedLeaderboard());
    elements->Clear();
    ShowPlayerRow(nullptr);
}

void LeaderboardWindow::Leaderboard_OnPlayerEntryUpdated() {
    const Leaderboard selected = GetSelectedLeaderboard();
    // The event does not say which leaderboard changed, so the selected one's entry is read again.
    ShowPlayerRow(selected ? selected->GetPlayerEntry() : nullptr);
}

void LeaderboardWindow::ShowRows(const std::vector<ILeaderboard::Entry>& rows) {
    loadingPanel->SetActive(false);
    elements->SetUp<LeaderboardEntryView>(rows);
    // Updates the elements at once instead of waiting for the next OnFrame.
    elements->UpdateElements<LeaderboardEntryView, ILeaderboard::Entry>();
}

void LeaderboardWindow::ShowPlayerRow(const ILeaderboard::Entry& row) {
    // A null row hides the element and leaves its old content in place, unseen.
    playerEntry->Owner().SetActive(row != nullptr);
    if (row) playerEntry->SetUp(row);
}

}  // namespace VantorFramework::Utils::UI
