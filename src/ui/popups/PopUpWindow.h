#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/canvas/graphics/Text.h"
#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Utils::UI {

/// The app's notices and errors. The argument is a key of the text sheet, or a sentence to show as it is. A request
/// made while another message is up, or about to be, waits with its okay action until that one has hidden.
class PopUpWindow final : public Windows::WindowWithArgs<std::string> {
public:
    Ref<Text> messageText;
    Ref<Button> okayButton;
    /// Optional. Shown only together with an okay action.
    Ref<Button> cancelButton;

    /// Call it right after the request that it belongs to. The action runs at most once, before the pop-up hides.
    void OnOkay(std::function<void()> action);
    /// That of the latest request, which may still wait for its turn.
    IPromise<> HidePromise() override;

    void Init(Windows::WindowsManager& windowsManager) override;
    void SetArgs(std::string messageKey) override;
    void OnStartShowing(const std::string& messageKey) override;
    void OnHidden() override;

private:
    struct Waiting {
        std::string messageKey;
        std::function<void()> onOkay;
        Promise<> hidden;
    };

    void Take(std::string messageKey);
    void GiveOkay(std::function<void()> action);
    void SetOkayAction(std::function<void()> action, bool cancellable);
    void OnOkayClicked();

    std::function<void()> onOkay_;
    bool okayGivenSinceRequest_ = false;
    /// From a request until its show begins.
    bool requested_ = false;
    /// Oldest first.
    std::deque<Waiting> waiting_;

    DESCRIBE(PopUpWindow, (Window), messageText, okayButton, cancelButton)
};

}  // namespace VantorFramework::Utils::UI
