#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/backend/ICloudLeaderboards.h"
#include "engine/canvas/controls/Button.h"
#include "ui/leaderboards/LeaderboardViews.h"
#include "ui/lists/InfiniteElementSet.h"
#include "ui/lists/Toolbar.h"
#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Utils::UI {

/// A tab for each of the leaderboards it is shown with: their rows among all players or among friends, and the player's
/// own row apart, shown anew for each player who logs in while it is open. The choice of ranking carries over from one
/// show to the next.
class LeaderboardWindow final : public Windows::WindowWithArgs<std::vector<std::shared_ptr<Core::ILeaderboard>>> {
public:
    using Leaderboard = std::shared_ptr<Core::ILeaderboard>;

    struct LeaderboardTab final : ITab {
        explicit LeaderboardTab(std::shared_ptr<Core::ILeaderboard> leaderboard)
            : Leaderboard(std::move(leaderboard)) {}

        std::string Name() const override;
        std::shared_ptr<Sprite> Icon() const override { return nullptr; }

        const std::shared_ptr<Core::ILeaderboard> Leaderboard;
    };

    Ref<InfiniteElementSet> elements;
    Ref<LeaderboardEntryView> playerEntry;
    Ref<Toolbar> toolbar;
    Ref<SceneObject> loadingPanel;

    /// Each leads to its ranking. The second is hidden in an app without a social login.
    Ref<Button> globalLeaderboardsButton;
    Ref<Button> friendsOnlyLeaderboardButton;

    /// The friends' ranking links the social account first, when that is needed.
    void SetLeaderboardTypeAsFriendsOnly(bool isFriendsOnly);

    /// Fetches every tab's rows in the current ranking.
    void UpdateLeaderboards();

    /// The rows are shown if the leaderboard is still the selected one when they arrive.
    void FetchEntries(const Leaderboard& leaderboard, bool isFriendsOnly);

    /// From the rows it holds when they are current.
    void DisplayLeaderboard(const Leaderboard& leaderboard);

    /// Null when the window was given none.
    Leaderboard GetSelectedLeaderboard() const;

    void OnFrame() override;

private:
    void OnStartShowing(const std::vector<Leaderboard>& leaderboards) override;
    void OnStartHiding() override;

    void SelectedTab_OnValueChanged(int selectedTab);
    void Leaderboard_OnPlayerEntryUpdated();
    void Auth_OnPlayerChanged();

    void ShowRows(const std::vector<Core::ILeaderboard::Entry>& rows);
    void ShowPlayerRow(const Core::ILeaderboard::Entry& row);

    std::vector<std::shared_ptr<LeaderboardTab>> leaderboards_;
    bool isCurrentlyFriendsOnly_ = false;

    DESCRIBE(LeaderboardWindow, (Window), elements, playerEntry, toolbar, loadingPanel, globalLeaderboardsButton,
             friendsOnlyLeaderboardButton)
};

}  // namespace VantorFramework::Utils::UI
