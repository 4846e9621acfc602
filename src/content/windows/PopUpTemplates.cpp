/*
 * Builds the look of the pop-up windows and hands each window the parts it works with. A builder
 * gets a window, adds a modal frame or just a dimmer or box to it, and stores buttons, labels and
 * panels in the window's fields. Fixed words are given as keys; labels that the window fills in
 * itself start empty and have none. `AddPopUpTemplates` registers the builders.
 */
#include "content/windows/PopUpTemplates.h"

#include "content/windows/WindowTemplates.h"
#include "engine/canvas/layout/StackLayout.h"
#include "ui/popups/AdLoadingWindow.h"
#include "ui/popups/DialogWindow.h"
#include "ui/popups/EnterTextWindow.h"
#include "ui/popups/PopUpMessage.h"
#include "ui/popups/PopUpWindow.h"
#include "ui/popups/PrivacyPolicyWindow.h"
#include "ui/popups/ProcessWindow.h"

namespace Content {
namespace {

using namespace Style;
using namespace VantorFramework::Utils::UI;
using Style::Key;

/// A long message shrinks into its room, so that no text can push the buttons off the screen.
Text& AddMessage(const Modal& modal) {
    // The height is fixed at 300. The text wraps and may shrink from 46 to 23 before it is cut
    // off.
    return AddLabel(modal.body, "", kBody.Sized(46), Tall(300));
}

// The buttons are added with `Flex` and share the width equally. In a window of 920 with a padding
// of 48 and a gap of 24, two of them get 400 each.
RectTransform& AddButtonRow(const Modal& modal) {
    return AddRow(modal.body, Tall(kButtonHeight));
}

void BuildPopUp(PopUpWindow& window) {
    const Modal modal = AddModal(window, Key("#notice_title"));
    window.closeButton = modal.close;
    window.messageText = AddMessage(modal);
    RectTransform& buttons = AddButtonRow(modal);
    window.cancelButton = AddButton(buttons, Key("#cancel"), kQuiet, Flex());
    window.okayButton = AddButton(buttons, Key("#okay"), kGreen, Flex());
}

void BuildToast(PopUpMessage& window) {
    window.showDuration = 1.8f;
    // Its lower edge is 330 above the bottom, clear of the banner, and it grows upwards with its
    // text. There is no dimmer and nothing takes the pointer, so what lies below can still be
    // used.
    Image& toast = AddBox(window, kInk, 56, FitHeight(At(Alignment::Bottom, {0, kBannerHeight + 160}, {820, 0})));
    toast.shape.outlineWidth = 5;
    toast.shape.outlineColor = kSlate;
    toast.Owner().AddComponent<StackLayout>().padding = Margins::Symmetric(48, 36);
    window.messageText = AddLabel(toast, "", kBody.Colored(kPaper), FitHeight());
}

void BuildDialog(DialogWindow& window) {
    // No close button: the caller waits for one of the two answers.
    const Modal modal = AddModal(window, Key("#question_title"), {.closable = false});
    window.messageText = AddMessage(modal);
    RectTransform& buttons = AddButtonRow(modal);
    // The captions start empty, but their labels exist, which is what lets `CaptionOf` find them
    // below.
    window.cancelButton = AddButton(buttons, "", kQuiet, Flex());
    window.yesButton = AddButton(buttons, "", kGreen, Flex());
    window.cancelText = CaptionOf(*window.cancelButton);
    window.yesText = CaptionOf(*window.yesButton);
}

// Holds two states in separate groups, waiting and failed, so that the window can show either one.
// They share the dimmer added first.
void BuildProcess(ProcessWindow& window) {
    AddDimmer(window);
    RectTransform& waiting = AddGroup(window, "Process");
    window.processPanel = waiting.Owner();
    // A plain icon and not `AddSpinner`: it has no `Rotator`, and the window is given its
    // transform.
    window.progressIcon = AddIcon(waiting, "spinner", At(Alignment::Center, {0, 140}, {180, 180})).GetTransform();
    AddLabel(waiting, Key("#please_wait"), kTitle, At(Alignment::Center, {0, -50}, {900, 110}));

    RectTransform& failed = AddGroup(window, "Error");
    window.errorPanel = failed.Owner();
    const Modal modal = AddModal(failed, Key("#error_title"), {.closable = false, .color = kRed});
    // The window's own dimmer is already there; a second one would darken the screen twice.
    modal.dimmer.Owner().SetActive(false);
    AddIcon(modal.body, "warning", Sized(180, 180));
    AddLabel(modal.body, Key("generic_error"), kBody.Sized(46), Tall(170));
    // The frame is not closable, so this button in the body is the one that closes the window.
    window.closeButton = AddButton(modal.body, Key("#close"), kBlue);
}

void BuildEnterText(EnterTextWindow& window) {
    const Modal modal = AddModal(window, "");
    window.closeButton = modal.close;
    // The heading starts empty and is handed over, so each use can ask for something else.
    window.title = modal.title;
    window.textField = AddInputField(modal.body, Key("#type_here"));
    window.confirmButton = AddButton(modal.body, Key("#confirm"));
}

void BuildAdLoading(AdLoadingWindow& window) {
    AddDimmer(window, 0.82f);
    const Spot middle = At(Alignment::Center, {0, 160}, {280, 280});
    AddSpinner(window, middle, kOrange);
    // The emblem has the same spot as the spinner, which centres it in the ring. It is a sibling
    // and not a child, or it would turn as well.
    AddIcon(AddGroup(window, "Emblem", middle), "video", Sized(120, 120));
    AddLabel(window, Key("#ad_loading"), kTitle, At(Alignment::Center, {0, -80}, {900, 110}));
}

void BuildPrivacyPolicy(PrivacyPolicyWindow& window) {
    // There is no close button, so the player has to accept or deny. The body takes 440, 150, 140
    // and 140 with three gaps of 28, which is 954; with 204 above and 48 below, the panel is 1206
    // high and stays under the limit of 1500.
    const Modal modal = AddModal(window, Key("#privacy_title"), {.closable = false});
    window.privacyText = AddLabel(modal.body, "", kBody, Tall(440)).Owner().AddComponent<HyperLink>();

    // The whole row switches the toggle.
    Image& row = AddListRow(modal.body);
    // A row is a box, which lets the pointer through unless told otherwise.
    row.raycastTarget = true;
    const TwoStateButton looks = AddToggle(row);
    auto& toggle = row.Owner().AddComponent<SimpleToggle>();
    toggle.enabledStateObject = looks.on;
    toggle.disabledStateObject = looks.off;
    // The button lies over part of the row, so its clicks are passed to the same toggle.
    looks.button.onClick.Add(&toggle, &SimpleToggle::Toggle);
    looks.button.Owner().SetName("Agree");
    window.agreementToggle = toggle;
    AddLabel(row, Key("#privacy_agree"), kBody.Sized(38).Left(), Flex());

    window.acceptButton = AddButton(modal.body, Key("#privacy_accept"));
    window.acceptButton->Owner().SetName("Accept");
    // The window has no field set for this button, so its click is connected here.
    AddButton(modal.body, Key("#privacy_deny"), kQuiet).onClick.Add(&window, &PrivacyPolicyWindow::OnDenyClick);
}

}  // namespace

// `AddWindowTemplate` is given nothing but the builder, whose parameter type says which window it
// is for. A new pop-up needs a builder of its own and a line here.
void AddPopUpTemplates() {
    AddWindowTemplate(BuildPopUp);
    AddWindowTemplate(BuildToast);
    AddWindowTemplate(BuildDialog);
    AddWindowTemplate(BuildProcess);
    AddWindowTemplate(BuildEnterText);
    AddWindowTemplate(BuildAdLoading);
    AddWindowTemplate(BuildPrivacyPolicy);
}

}  // namespace Content
