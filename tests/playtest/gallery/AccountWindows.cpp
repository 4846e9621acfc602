/*
 * Fills the sandbox backend with rivals and a cloud save, then walks through the account window,
 * the leaderboard and the redirect. The order matters, for each part uses what the one before left
 * behind: the save is uploaded before the logout, so that the later login finds it, and the score
 * is posted before the boards are fetched. The data for the redirect comes last, just before a
 * fresh login.
 */
#include <fmt/format.h>

#include "core/services/device/IServerTime.h"
#include "core/services/windows/IWindowsManager.h"
#include "playtest/gallery/Gallery.h"
#include "support/SocialGame.h"
#include "ui/cloud/CloudManagerWindow.h"
#include "ui/leaderboards/LeaderboardWindow.h"

namespace Playtest {

using namespace Testing::SocialGame;
using namespace VantorFramework::Utils::UI;

GALLERY(AccountWindows) {
    const char* const names[] = {"Bram", "Cleo Marsh", "Довлат", "<b>Eve</b>", "Wilhelmina Worthington", "Finn"};
    const char* const tokens[] = {"token-bram", "token-cleo", "token-dov", "", "", ""};
    // The first six rivals have names that try the layout: Cyrillic, markup and a long one. The
    // rest are numbered from their place, so rank 6 is "Runner 7". The two scores fall steadily,
    // from 2990 and 500 at rank 0 to 2158 and 396 at rank 104, so no two rivals tie.
    for (int rank = 0; rank < 105; ++rank) {
        const std::string name = rank < 6 ? names[rank] : fmt::format("Runner {}", rank + 1);
        AddRival(web, name, 2990 - 8 * rank, 500 - rank, rank < 6 ? tokens[rank] : "");
    }
    ListBackendModules();
    ListWindowsManager();
    for (const ModuleLink& link : ModuleLinks()) listed.push_back(link);
    AddAssets();
    Boot();

    IWindowsManager& windows = *App().WindowsManager();
    auto& auth = Get<ICloudAuthentication>();
    const auto shoot = [&](const std::string& name) {
        Seconds(1);
        Shoot(name);
    };
    const auto close = [&] {
        user.PressBack();
        Seconds(1);
    };

    Save save;
    save.level = 14;
    // Puts the save 90 * 60 = 5400 seconds before the server's time, so its age stays the same
    // whenever the pictures are taken.
    save.savedAt = App().ServerTime()->Now().Value() - 90 * 60;
    Await(auth.UploadSaveData(save));
    Await(auth.SetDisplayName("Ada"));
    auth.Logout();
    const CloudManagerArgs args{auth, Get<IFacebookCloudAuthentication>(), &TypeOf<Save>()};
    const auto account = windows.Show<CloudManagerWindow, CloudManagerArgs>(args);
    shoot("account-login");
    user.Tap(account->playNowButton);
    Seconds(1);
    account->Show();
    shoot("account-profile");
    user.Tap(account->linkFacebookButton);
    shoot("account-linked");
    // Holds back one answer for 1.8 seconds. `shoot` waits 1 second after the tap, so the first
    // picture catches the window still busy; the further waits pass 1.8, and the next picture has
    // the answer.
    web.Traffic().Inject("GetUserData", Sandbox::Fault::Delay(1.8), 1);
    user.Tap(account->downloadCloudSaveButton);
    shoot("account-busy");
    Seconds(1);
    shoot("account-cloud-save");
    close();
    close();

    Resources::Load<Scores>("Scores")->current["distance"] = 61'500;
    // Awaited, so that the boards fetched on the next line already count the player's new score.
    Await(Get<ICloudLeaderboards>().ForcePostAllScores());
    const auto boards = Get<ICloudLeaderboards>().GetLeaderboards();
    const auto ranking = windows.Show<LeaderboardWindow, std::vector<LeaderboardWindow::Leaderboard>>(boards);
    shoot("leaderboard");
    user.Scroll(ranking->elements, 500);
    shoot("leaderboard-end");
    user.Tap(ranking->friendsOnlyLeaderboardButton);
    shoot("leaderboard-friends");
    close();

    web.Backend().SetTitleData("game_meta", R"({"bundleId":"com.morvane.runner2","minVersion":1000})");
    auth.LoginWithDeviceId();
    shoot("redirect");
}

}  // namespace Playtest
