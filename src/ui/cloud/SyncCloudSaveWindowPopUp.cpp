/*
 * Fills a window with the description and age of a cloud save, and answers true when the player
 * presses the button.
 */
#include "ui/cloud/SyncCloudSaveWindowPopUp.h"

#include "base/numbers/Saturating.h"
#include "base/time/TimeSpan.h"
#include "core/app/App.h"
#include "core/services/device/ILocalizationManager.h"
#include "core/services/device/IServerTime.h"
#include "ui/Localized.h"
#include "ui/UIExtentions.h"

namespace VantorFramework::Utils::UI {

void CloudSaveValueDescription::OnSetUp(const std::pair<std::string, std::string>& value) {
    nameText->SetText(Localized(value.first));
    // Only the label is a localization key; the value is shown as it comes.
    valueText->SetText(value.second);
}

void SyncCloudSaveWindowPopUp::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    syncCloudSaveButton->onClick.Add(this, &SyncCloudSaveWindowPopUp::OnSyncCloudSaveClick);
}

void SyncCloudSaveWindowPopUp::OnStartShowing(const std::shared_ptr<Core::ICloudSave>& save) {
    cloudSaveValues->SetUp<CloudSaveValueDescription>(save->GetValuesDescription());

    Core::IApp& app = *Core::App<>::Core();
    // Both times are in seconds: with the server at 1000 and the save at 400, the age is 600
    // seconds, or ten minutes. The subtraction saturates, so an extreme timestamp gives the
    // largest or smallest age instead of overflowing.
    const std::int64_t seconds = SaturatingSubtract(app.ServerTime()->Now().Value(), save->SaveTimestamp());
    const TimeSpan age = TimeSpan::FromSeconds(static_cast<double>(seconds));
    saveTimestampText->SetText(Localized("#saved") + " " + UIExtentions::ToTimeAgoString(age, *app.Local()));
}

void SyncCloudSaveWindowPopUp::OnSyncCloudSaveClick() {
    AnswerAndHide([this] { Resolve(true); });
}

}  // namespace VantorFramework::Utils::UI
