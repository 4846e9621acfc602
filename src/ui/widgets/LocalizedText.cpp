/*
 * Looks the key up in the localization module and writes the result into the text, at each enable
 * and at each language change. Both paths first wait for the core modules, since the module is
 * found through the app.
 */
#include "ui/widgets/LocalizedText.h"

#include "core/app/App.h"
#include "core/services/device/ILocalizationManager.h"
#include "ui/OwnComponent.h"

namespace VantorFramework::Utils::UI {
namespace {

Ref<ILocalizationManager> FindLocalization() {
    const Ref<IApp> app = App<>::Core();
    return app ? app->GetModule<ILocalizationManager>() : nullptr;
}

}  // namespace

void LocalizedText::OnEnable() {
    App<>::WaitForState(AppState::CoreModulesInitialized, Bind(&LocalizedText::Translate));
}

// The subscription is made here because `OnEnable` can run many times and would repeat it.
void LocalizedText::OnStart() {
    const auto subscribe = [this] {
        if (const auto local = FindLocalization()) local->OnLanguageChanged.Add(this, &LocalizedText::Translate);
    };
    App<>::WaitForState(AppState::CoreModulesInitialized, Bind(subscribe));
}

void LocalizedText::Translate() {
    // With no app or no localization module, the text keeps what it had.
    if (const auto local = FindLocalization()) OwnComponent(*this, text).SetText(local->GetText(key));
}

}  // namespace VantorFramework::Utils::UI
