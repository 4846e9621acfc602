#pragma once

#include <memory>

#include "core/services/device/ILocalizationManager.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "ui/lists/ElementSet.h"
#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Utils::UI {

struct LanguageView {
    SystemLanguage Language{};
    /// May be null.
    std::shared_ptr<Sprite> Icon;
    bool IsCurrentLanguage = false;

    bool operator==(const LanguageView&) const = default;
};

class LanguageButton final : public ElementFor<LanguageView> {
public:
    /// Optional.
    Ref<Image> icon;
    Ref<Text> languageName;
    /// Marks the current language.
    Ref<SceneObject> selectionFrame;

private:
    void OnSetUp(const LanguageView& lang) override;

    DESCRIBE(LanguageButton, (Element), icon, languageName, selectionFrame)
};

/// Lists the languages on offer. A tap switches to one, and the window stays open.
class LanguageSelectorWindow final : public Windows::WindowWithArgs<Ref<ILocalizationManager>> {
public:
    Ref<ElementSet> languageButtonSet;

    void OnStartShowing(const Ref<ILocalizationManager>&) override { UpdateContnent(); }

private:
    void UpdateContnent();
    void OnLanguageButtonClick(ElementFor<LanguageView>& button);

    DESCRIBE(LanguageSelectorWindow, (Window), languageButtonSet)
};

}  // namespace VantorFramework::Utils::UI
