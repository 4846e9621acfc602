#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/events/Event.h"
#include "base/text/Format.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/services/device/INetworkManager.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/SystemLanguage.h"

namespace VantorFramework::Core {

/// Texts by key in the selected language.
class ILocalizationManager : public virtual IModule {
public:
    /// In the order that the player sees them.
    virtual std::vector<SystemLanguage> GetAvailableLanguages() const = 0;
    virtual SystemLanguage CurrentLanguage() const = 0;

    /// White space around the key is ignored. A missing text is the fallback language's, or failing that the key.
    virtual std::string GetText(std::string_view key) = 0;

    /// The text with its numbered placeholders filled: `GetText("#reward", {amount})`. One that does not fit `args`
    /// comes back as it stands.
    virtual std::string GetText(std::string_view key, const FormatArguments& args) = 0;

    Event<> OnLanguageChanged;

    virtual void SetLanguage(SystemLanguage language) = 0;

    /// Fetches the text sheet.
    virtual IPromise<std::string> Download(INetworkManager& networkManager) = 0;

    /// Null for a language that is not on offer.
    virtual std::shared_ptr<Sprite> GetLanguageIcon(SystemLanguage language) = 0;

    DESCRIBE(ILocalizationManager, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
