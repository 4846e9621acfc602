#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/links/AssetLinks.h"
#include "core/modules/ModuleConfig.h"
#include "engine/runtime/SystemLanguage.h"

namespace VantorFramework::Localization {

/// What separates the sheet's cells: a tab or a comma.
enum class Extention : std::int32_t { TSV, CSV };
DESCRIBE_ENUM(Extention, TSV, CSV)

class LocalizationConfig final : public ModuleConfig {
public:
    struct Language {
        SystemLanguage language = SystemLanguage::English;
        SpriteLink icon;
        DESCRIBE(Language, (), language, icon)
    };

    /// While it is empty no texts are loaded at all, not even the packed ones.
    std::string publishedGoogleSheetUrl;
    SystemLanguage fallbackLanguage = SystemLanguage::English;
    Extention extention = Extention::TSV;
    /// In the order that the player sees them.
    std::vector<Language> availableLanguages;
    bool allowEnglishOnly = false;

    DESCRIBE(LocalizationConfig, (ModuleConfig), publishedGoogleSheetUrl, fallbackLanguage, extention,
             availableLanguages, allowEnglishOnly)
};

}  // namespace VantorFramework::Localization
