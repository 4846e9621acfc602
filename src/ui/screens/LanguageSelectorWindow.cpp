#include "ui/screens/LanguageSelectorWindow.h"

namespace VantorFramework::Utils::UI {

void LanguageButton::OnSetUp(const LanguageView& lang) {
    if (icon) {
        icon->sprite = lang.Icon;
        // An image without a sprite would be a plain box.
        icon->SetEnabled(lang.Icon != nullptr);
    }
    languageName->SetText(EnumName(lang.Language));
    selectionFrame->SetActive(lang.IsCurrentLanguage);
}

void LanguageSelectorWindow::UpdateContnent() {
    ILocalizationManager& local = *Arguments();
    const SystemLanguage current = local.CurrentLanguage();
    std::vector<LanguageView> languageViews;
    for (const SystemLanguage language : local.GetAvailableLanguages()) {
        languageViews.push_back({language, local.GetLanguageIcon(language), language == current});
    }
    languageButtonSet->SetUp<LanguageButton>(std::move(languageViews), this,
                                             &LanguageSelectorWindow::OnLanguageButtonClick);
}

void LanguageSelectorWindow::OnLanguageButtonClick(ElementFor<LanguageView>& button) {
    Arguments()->SetLanguage(button.Value().Language);
    UpdateContnent();
}

}  // namespace VantorFramework::Utils::UI
