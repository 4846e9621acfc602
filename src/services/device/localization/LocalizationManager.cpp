/*
 * Answers text lookups from one table in memory, filled first from a local sheet and later from a
 * downloaded one. Both go through Add, which keeps a text that is already held, so the order of
 * loading decides which wording shows. A lookup tries the current language, then the fallback
 * language, then gives back the key. The chosen language is kept in the app's storage, and the
 * downloaded sheet in a file that the next start outside the editor reads first.
 */
#include "services/device/localization/LocalizationManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "engine/runtime/Application.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::Localization {
namespace {

constexpr int kDownloadTimeoutSeconds = 2;

std::filesystem::path CacheFile() {
    return Application::FilesFolder() / "localization.csv";
}

}  // namespace

std::vector<SystemLanguage> LocalizationManager::GetAvailableLanguages() const {
    std::vector<SystemLanguage> languages;
    for (const auto& offered : config_->availableLanguages) languages.push_back(offered.language);
    return languages;
}

std::shared_ptr<Sprite> LocalizationManager::GetLanguageIcon(SystemLanguage language) {
    const auto offered =
        std::ranges::find(config_->availableLanguages, language, &LocalizationConfig::Language::language);
    return offered == config_->availableLanguages.end() ? nullptr : offered->icon.Value();
}

std::string LocalizationManager::GetText(std::string_view key) {
    // Sheets store their keys trimmed, so " play " has to be looked up as "play". If neither
    // language has the text, the caller gets "play" itself.
    const std::string_view trimmed = Trim(key);
    if (const std::string* text = Find(trimmed, currentLanguage_)) return *text;

    WarnOnce(fmt::format("Using fallback language for key <b>{}</b>!", key));
    const std::string* fallback = Find(trimmed, config_->fallbackLanguage);
    return fallback ? *fallback : std::string(trimmed);
}

std::string LocalizationManager::GetText(std::string_view key, const FormatArguments& args) {
    const std::string text = GetText(key);
    // A text from the sheet may hold placeholders that do not fit the arguments. The error is
    // logged and the text returned unformatted, so the caller need not catch it.
    try {
        return FormatList(text, args);
    } catch (const FormatError&) {
        LogError(fmt::format("Invalid format for localization key {}!", key));
        return text;
    }
}

void LocalizationManager::SetLanguage(SystemLanguage language) {
    currentLanguage_ = config_->allowEnglishOnly ? SystemLanguage::English : language;
    // Raised once the field is set, so that a listener that calls GetText already reads the new
    // language.
    OnLanguageChanged.Raise();
    App().Serializator()->Serialize(SelectedLanguage{currentLanguage_});
}

IPromise<std::string> LocalizationManager::Download(INetworkManager& networkManager) {
    return networkManager.Get(config_->publishedGoogleSheetUrl, kDownloadTimeoutSeconds);
}

void LocalizationManager::OnSetUp(IApp&) {
    if (auto config = GetModuleConfig<LocalizationConfig>()) config_ = std::move(config);
}

IPromise<> LocalizationManager::GetInitPromise() {
    // With no url the saved language is not read either: English stays current until SetLanguage
    // is called, and GetText gives back keys.
    if (config_->publishedGoogleSheetUrl.empty()) {
        WarnOnce("Cannot download localization, invalid url");
        downloadPromise_.Resolve();
        return downloadPromise_;
    }

    // Texts are loaded first because ChooseLanguage may raise OnLanguageChanged, and a listener
    // may look up texts at once.
    LoadLocalCopy();
    ChooseLanguage();
    downloadPromise_.Resolve();
    if (const Ref<INetworkManager> net = App().Net()) Download(*net).Done(Bind(&LocalizationManager::OnDownloaded));
    return downloadPromise_;
}

void LocalizationManager::LoadLocalCopy() {
    // The editor ignores the cached file. Elsewhere, a cached file whose header names no language
    // makes Add return false, and the packed sheet is read instead.
    const auto cached = Platform::Device().IsEditor() ? std::nullopt : ReadFile(CacheFile());
    if (cached && Add(TextSheet::FromLines(*cached, config_->extention))) return;

    if (const auto packed = Resources::Load<TextAsset>(fileName)) {
        Add(TextSheet(Split(packed->text, "\n"), config_->extention));
    } else {
        LogError("Cannot parse file from resources! Should be inside Resources/localization.csv");
    }
}

void LocalizationManager::ChooseLanguage() {
    ISerializator& storage = *App().Serializator();
    if (config_->allowEnglishOnly) {
        currentLanguage_ = SystemLanguage::English;
    } else if (SelectedLanguage selected; storage.Exists<SelectedLanguage>()) {
        currentLanguage_ = storage.Deserialize(selected).language;
    } else {
        const Platform::IDevice& device = Platform::Device();
        // On a first start SetLanguage also saves the result, so later starts take the branch
        // above and no longer follow the device's language.
        SetLanguage(device.IsEditor() ? config_->fallbackLanguage : device.Language());
    }
}

void LocalizationManager::OnDownloaded(const std::string& body) {
    // Checked before the write, so that a reply that is no sheet does not replace the cached file.
    if (!Add(TextSheet::FromLines(body, config_->extention))) return;
    try {
        WriteFileAtomically(CacheFile(), body);
    } catch (const IoError& error) {
        LogError(error.Message());
    }
}

bool LocalizationManager::Add(const TextSheet& sheet) {
    // AddTo skips columns without a language, so a sheet that names none leaves dict_ as it was,
    // although the check comes afterwards.
    sheet.AddTo(dict_, [this](const std::string& error) { LogError(error); });
    if (!sheet.NamesALanguage()) LogError("Invalid google sheet!");
    return sheet.NamesALanguage();
}

const std::string* LocalizationManager::Find(std::string_view key, SystemLanguage language) {
    const auto table = dict_.find(language);
    if (table == dict_.end()) {
        WarnOnce(fmt::format("{} is not localized!", EnumName(language)));
    } else if (const auto entry = table->second.find(key); entry == table->second.end()) {
        WarnOnce(fmt::format("Localization key <b>{}</b> for <b>{}</b> is not localized!", key, EnumName(language)));
    } else {
        // The pointer leads into dict_, whose texts are neither erased nor replaced, so it stays
        // valid when a later sheet is added.
        return &entry->second;
    }
    return nullptr;
}

void LocalizationManager::WarnOnce(const std::string& warning) {
    if (warnings_.insert(warning).second) LogWarning(warning);
}

}  // namespace VantorFramework::Localization
