#pragma once

#include <string>

#include "core/Framework.h"
#include "engine/canvas/graphics/Text.h"

namespace VantorFramework::Utils::UI {

/// Keeps a text translated, from the moment the core modules are up.
class LocalizedText final : public Component {
public:
    std::string key;
    /// Without one, the text on its own object.
    Ref<Text> text;

    void OnEnable() override;
    void OnStart() override;

private:
    void Translate();

    DESCRIBE(LocalizedText, (Component), key, text)
};

}  // namespace VantorFramework::Utils::UI
