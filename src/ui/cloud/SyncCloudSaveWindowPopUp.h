#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/services/backend/ICloudSave.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "ui/lists/ElementSet.h"
#include "ui/windows/WindowWithResult.h"

namespace VantorFramework::Utils::UI {

/// One row of a save's description: a label's localization key and a value.
class CloudSaveValueDescription final : public ElementFor<std::pair<std::string, std::string>> {
public:
    Ref<Text> nameText;
    Ref<Text> valueText;

private:
    void OnSetUp(const std::pair<std::string, std::string>& value) override;

    DESCRIBE(CloudSaveValueDescription, (Element), nameText, valueText)
};

/// Describes a downloaded save. The result is true when the player takes it over; closing the window gives none.
class SyncCloudSaveWindowPopUp final
    : public Windows::WindowWithArgsAndResult<std::shared_ptr<Core::ICloudSave>, bool> {
public:
    Ref<Button> syncCloudSaveButton;
    Ref<ElementSet> cloudSaveValues;
    Ref<Text> saveTimestampText;

    void Init(Windows::WindowsManager& windowsManager) override;
    void OnSyncCloudSaveClick();

private:
    void OnStartShowing(const std::shared_ptr<Core::ICloudSave>& save) override;

    DESCRIBE(SyncCloudSaveWindowPopUp, (Window), syncCloudSaveButton, cloudSaveValues, saveTimestampText)
};

}  // namespace VantorFramework::Utils::UI
