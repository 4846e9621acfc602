/*
 * Builds the contents of three cloud windows and hands the builder functions to the window
 * templates. Each builder receives a window component, fills a modal with controls and stores
 * those it will need in the window's fields; no click handler is attached here. The account window
 * is the only one with alternative panels: login, profile and loading share one group and overlap,
 * so the fields that hold them are the means of choosing which one shows.
 */
#include "content/cloud/AccountButtons.h"
#include "content/cloud/CloudTemplates.h"
#include "content/style/Modal.h"
#include "content/windows/WindowTemplates.h"
#include "ui/cloud/AppRedirectWindow.h"
#include "ui/cloud/CloudManagerWindow.h"
#include "ui/cloud/SyncCloudSaveWindowPopUp.h"

namespace Content {
namespace {

using namespace Style;
using namespace VantorFramework::Utils::UI;
using Style::Key;

// The icon's anchors run from 18% to 82% of the disc, so it takes 64% of each side and scales with
// the disc: about 141 units on a disc of 220, about 100 on one of 156.
void AddEmblem(Node parent, const std::string& icon, const Spot& spot) {
    Image& disc = AddBox(parent, kBlue, Shape::kRound, spot);
    disc.shape.bottomTint = Shade(kPaper, 0.15f);
    AddIcon(disc, icon).GetRectTransform().SetAnchors(Vec2(0.18f), Vec2(0.82f));
}

void BuildRedirect(AppRedirectWindow& window) {
    // No close button: this build may no longer run.
    const Modal modal = AddModal(window, Key("#redirect_title"), {.closable = false});
    AddEmblem(modal.body, "download", Sized(220, 220));
    AddLabel(modal.body, Key("#redirect_message"), kBody.Sized(46), FitHeight());
    // This is the only control the window gets, so modal.close is left unread and no close button
    // is stored.
    window.openStoreButton = AddButton(modal.body, Key("#open_store"));
}

/// Both of the account window's panels end in one, so the loading panel has one place to be.
RectTransform& AddButtons(CloudManagerWindow& window, Node panel) {
    // The top 250 units are kept free for what stands above the buttons. Both the login emblem and
    // the profile card are 220 high, which leaves a gap of 30. In the group of 730 the column is
    // 480 high.
    RectTransform& buttons = AddColumn(panel, Fill({.top = 250}), kGap, Alignment::Bottom);
    // The list takes one entry from each panel, and AddProfilePanel adds another for the
    // change-name button.
    window.buttonsContainers.emplace_back(buttons.Owner());
    return buttons;
}

void AddLoginPanel(CloudManagerWindow& window, Node parent) {
    RectTransform& panel = AddGroup(parent, "Login");
    window.loginPanel = panel.Owner();
    AddEmblem(panel, "cloud", At(Alignment::Top, {0, 0}, {220, 220}));

    RectTransform& buttons = AddButtons(window, panel);
    // The hint is the flexible item of the column and takes the height that the two fixed buttons
    // leave over.
    AddLabel(buttons, Key("#login_hint"), kBody, Flex());
    window.loginToFacebookButton = AddButton(buttons, Key("#login_facebook"), kBlue, Tall(kButtonHeight), "friends");
    window.playNowButton = AddButton(buttons, Key("#play_as_guest"), kGreen, Tall(kButtonHeight), "play");
}

void AddProfilePanel(CloudManagerWindow& window, Node parent) {
    RectTransform& panel = AddGroup(parent, "Profile");
    window.profilePanel = panel.Owner();

    Image& card = AddCard(panel, Strip(Alignment::Top, 220));
    AddEmblem(card, "person", At(Alignment::Left, {32, 0}, {156, 156}));
    // The margins are left, top, right and bottom. The card is 220 high, so the name ends at 220 -
    // 104 = 116, where the status line below begins. The left margin of 220 clears the emblem,
    // which ends at 32 + 156 = 188, and the right one of 170 clears the button, which takes 32 +
    // 112 = 144.
    window.profileNameText = AddLabel(card, "", kHeading.Left().Plain(), Fill({220, 36, 170, 104}));
    window.connectionStatusText = AddLabel(card, "", kStrong.Sized(38).Left(), Fill({220, 116, 170, 44}));
    window.onlineStatusColor = Shade(kGreen, 0.2f);
    window.offlineStatusColor = kRed;
    window.changeNameButton = AddIconButton(card, "pencil", kBlue, At(Alignment::Right, {-32, 0}, {112, 116}));
    // This button lies in the card and not in the button column, so hiding the column alone would
    // leave it in view; it needs its own entry.
    window.buttonsContainers.emplace_back(window.changeNameButton->Owner());

    RectTransform& buttons = AddButtons(window, panel);
    window.connectButton = AddButton(buttons, Key("#connect"), kGreen, Tall(kButtonHeight), "globe");
    window.linkFacebookButton = AddLinkFacebookButton(buttons, Tall(kButtonHeight));
    window.downloadCloudSaveButton = AddButton(buttons, Key("#download_save"), kGreen, Tall(kButtonHeight), "download");
    window.logoutButton = AddButton(buttons, Key("#logout"), kQuiet);
}

void BuildAccount(CloudManagerWindow& window) {
    const Modal modal = AddModal(window, Key("#account_title"));
    window.closeButton = modal.close;
    RectTransform& panels = AddGroup(modal.body, "Panels", Tall(730));
    AddLoginPanel(window, panels);
    AddProfilePanel(window, panels);

    // The loading column fills the same rectangle as AddButtons does, below the top 250 units, so
    // it can stand in for the buttons while the emblem or the card stays visible.
    RectTransform& loading = AddColumn(panels, Fill({.top = 250}));
    window.loadingPanel = loading.Owner();
    AddSpinner(loading, Sized(140, 140));
    AddLabel(loading, Key("#please_wait"), kStrong.Colored(kMutedInk), Tall(70));
}

void BuildSyncPopUp(SyncCloudSaveWindowPopUp& window) {
    const Modal modal = AddModal(window, Key("#cloud_save_title"), {.width = 840, .height = 1040, .color = kBlue});
    window.closeButton = modal.close;
    window.saveTimestampText = AddLabel(modal.body, "", kStrong.Colored(kMutedInk), Tall(60));

    RectTransform& values = *AddScrollList(modal.body, Flex(), 12).content;
    // Only one row is built. It becomes the element of the set on the list's content, the pattern
    // for the saved values, and its name and value texts start empty.
    auto& row = AddListRow(values, 100).Owner().AddComponent<CloudSaveValueDescription>();
    row.nameText = AddLabel(row, "", kStrong.Colored(kMutedInk).Left().Plain(), Flex());
    row.valueText = AddLabel(row, "", kStrong.Right().Plain(), Flex());
    window.cloudSaveValues = values.Owner().AddComponent<ElementSet>();
    window.cloudSaveValues->element = row;

    AddLabel(modal.body, Key("#sync_save_warning"), kSmall, FitHeight());
    window.syncCloudSaveButton = AddButton(modal.body, Key("#sync_save"), kGreen, Tall(kButtonHeight), "cloud");
}

}  // namespace

// The builders are passed as functions, and the parameter type of each is all that tells which
// window class it belongs to. A new window needs its own builder and a line here.
void AddAccountTemplates() {
    AddWindowTemplate(BuildRedirect);
    AddWindowTemplate(BuildAccount);
    AddWindowTemplate(BuildSyncPopUp);
}

}  // namespace Content
