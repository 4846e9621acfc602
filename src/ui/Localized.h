#pragma once

#include <string>
#include <string_view>

#include "core/app/App.h"
#include "core/services/device/ILocalizationManager.h"

namespace VantorFramework::Utils::UI {

/// The running app's text for a key, in the selected language.
inline std::string Localized(std::string_view key) {
    return Core::App<>::Core()->Local()->GetText(key);
}

}  // namespace VantorFramework::Utils::UI
