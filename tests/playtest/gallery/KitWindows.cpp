/*
 * Shows the kit's common windows one after another in an app with only the device modules and the
 * windows manager listed. Most are pictured and then hidden, so that the next stands alone; where
 * one window leads to another state or window, it is left open between the two pictures. The
 * loading screen comes last, as it is made from its template and not through the windows manager.
 */
#include "content/windows/WindowTemplates.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Instantiate.h"
#include "playtest/gallery/Gallery.h"
#include "support/ScriptedAds.h"
#include "ui/popups/AdLoadingWindow.h"
#include "ui/popups/DialogWindow.h"
#include "ui/popups/EnterTextWindow.h"
#include "ui/popups/PopUpWindow.h"
#include "ui/popups/PrivacyPolicyWindow.h"
#include "ui/popups/ProcessWindow.h"
#include "ui/screens/LanguageSelectorWindow.h"
#include "ui/screens/LoadingScreen.h"

namespace Playtest {

using namespace VantorFramework;
using namespace VantorFramework::Utils::UI;

GALLERY(KitWindows) {
    ListDeviceModules();
    ListWindowsManager();
    Boot();
    IWindowsManager& windows = *App().WindowsManager();
    const auto shoot = [&](const std::string& name) {
        // Gives the window time to finish appearing; the same wait after `HideAll` below lets it
        // go before the next one is shown.
        Seconds(0.4);
        Shoot("window-" + name);
    };
    const auto shootAndClear = [&](const std::string& name) {
        shoot(name);
        windows.HideAll();
        Seconds(0.4);
    };

    windows.Show<PopUpWindow, std::string>("generic_error");
    shootAndClear("message");
    windows.Show<PopUpWindow, std::string>("#come_back_text")->OnOkay([] {});
    shootAndClear("message-with-action");

    windows.Show<DialogWindow>()->ShowDialog("#come_back_text", "#okay", "#cancel");
    shootAndClear("dialog");

    // The promise stays pending for the first picture, which keeps the window busy. Rejecting it
    // then turns the same window to its failed state, so it must not be hidden in between.
    const auto work = Promise<>::Create();
    windows.Show<ProcessWindow, IPromise<>>(work);
    shoot("busy");
    work.Reject(Error("No connection"));
    shootAndClear("busy-failed");

    windows.Show<EnterTextWindow, EnterTextArgs, std::string>({.titleKey = "#question_title"});
    shoot("text-entry");
    // Confirms with nothing typed; the picture after it is of the toast that follows.
    user.Tap(windows.GetWindow<EnterTextWindow>()->confirmButton);
    shootAndClear("toast");

    // A named local, so that it lives until the end of the series and outlasts the window that is
    // given it.
    Testing::ScriptedAds ads;
    windows.Show<AdLoadingWindow, AdLoadingWindow::Args, bool>({.adsManager = ads});
    shootAndClear("ad-loading");

    windows.Show<PrivacyPolicyWindow, PrivacyPolicyWindow::Args, bool>(
        {.messageBody = App().Local()->GetText("#privacy_text", {"https://sandbox.invalid/privacy"})});
    shootAndClear("consent");

    windows.Show<LanguageSelectorWindow, Ref<ILocalizationManager>>(App().Local());
    shootAndClear("language");

    LoadingScreen& loading = Instantiate(*Resources::Load<LoadingScreen>(Content::kLoadingScreenTemplate));
    loading.Show();
    loading.SetVersion(std::string(Application::kVersion));
    // A fixed, part-filled bar: no real loading runs here, so the picture comes out the same each
    // time.
    loading.SetLoadProgress(0.7f);
    shoot("loading");
}

}  // namespace Playtest
