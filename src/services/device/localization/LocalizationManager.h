#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/Module.h"
#include "core/services/device/ILocalizationManager.h"
#include "core/services/device/ISerializator.h"
#include "services/device/localization/LocalizationConfig.h"
#include "services/device/localization/TextSheet.h"

namespace VantorFramework::Localization {

/// Starts on the sheet that an earlier run cached, or else on the packed one, and then fetches the published sheet.
/// That adds new keys at once; texts that it changes show from the next start. No failure stops the start.
class LocalizationManager final : public Module, public ILocalizationManager {
public:
    struct SelectedLanguage {
        SystemLanguage language = SystemLanguage::English;
        DESCRIBE(SelectedLanguage, (), language)
    };

    std::vector<SystemLanguage> GetAvailableLanguages() const override;
    SystemLanguage CurrentLanguage() const override { return currentLanguage_; }
    std::string GetText(std::string_view key) override;
    std::string GetText(std::string_view key, const FormatArguments& args) override;
    void SetLanguage(SystemLanguage language) override;
    IPromise<std::string> Download(INetworkManager& networkManager) override;
    std::shared_ptr<Sprite> GetLanguageIcon(SystemLanguage language) override;

private:
    static constexpr char fileName[] = "localization";

    void OnSetUp(IApp& app) override;
    IPromise<> GetInitPromise() override;

    void LoadLocalCopy();
    void ChooseLanguage();
    void OnDownloaded(const std::string& body);
    /// False, and nothing added, for what is no sheet.
    bool Add(const TextSheet& sheet);
    /// Null, after a warning, when there is no such text.
    const std::string* Find(std::string_view key, SystemLanguage language);
    void WarnOnce(const std::string& warning);

    std::shared_ptr<const LocalizationConfig> config_ = std::make_shared<LocalizationConfig>();
    std::set<std::string> warnings_;
    SystemLanguage currentLanguage_ = SystemLanguage::English;
    /// The module's start, which does not wait for the published sheet.
    Promise<> downloadPromise_ = Promise<>::Create();
    TextTables dict_;

    DESCRIBE(LocalizationManager, (Module, ILocalizationManager))
    ATTRIBUTES(DefaultModuleAttribute{}, DependsOn<INetworkManager, ISerializator>(),
               Configurable<LocalizationConfig>())
};

}  // namespace VantorFramework::Localization
