#pragma once

#include "core/Framework.h"
#include "engine/canvas/graphics/Text.h"

namespace VantorFramework::Utils::UI {

/// Shows the player's credits once the app is ready. With no wallet module the text stays as it is.
class WalletView final : public Component {
public:
    Ref<Text> amountText;

    void OnCreate() override;

private:
    void ShowCredits(int credits);

    DESCRIBE(WalletView, (Component), amountText)
};

}  // namespace VantorFramework::Utils::UI
