/*
 * Builds the tracker window, with its three tabs, and the notification for a completed quest or
 * achievement. Each tab is a header and a page made together by AddTabPanel, which takes the row
 * builder as an argument, so a tab differs from the others just in its names and its rows. The
 * pages lie over one another in one group. The connection cover is laid over the finished body and
 * follows the ConnectionPanel through its list of objects.
 */
#include "content/rewards/TrackerTemplates.h"

#include "content/cloud/ConnectionPanelTemplate.h"
#include "content/rewards/BootstrapTemplate.h"
#include "content/rewards/ProgressRows.h"
#include "content/screens/Effects.h"
#include "content/windows/WindowTemplates.h"
#include "rewards/progress/ui/NotificationWindow.h"
#include "rewards/progress/ui/ProgressTrackerWindow.h"
#include "ui/cloud/CloudAuthButton.h"

namespace Content {
namespace {

using namespace Style;
using namespace VantorFramework::ProgressTracker::UI;
using namespace VantorFramework::Utils::UI;
using Style::Key;

/// `addRow` adds the template of the tab's rows to its list.
TabPanel& AddTabPanel(Node headers, Node pages, const std::string& name, const char* key, const auto& addRow) {
    Button& header = AddTapArea(headers, Flex());
    header.Owner().SetName(name + "Tab");
    // The header gets an image of its own as its background; the window holds the selected and
    // unselected colours.
    header.Owner().AddComponent<Image>().shape.cornerRadius = 32;
    AddLabel(header, Key(key), kOverlay.Sized(32), Fill(Margins::Symmetric(20, 8)));

    auto& panel = AddGroup(pages, name).Owner().AddComponent<TabPanel>();
    AddFade(panel);
    panel.openButton = header;
    RectTransform& list = *AddScrollList(panel, Fill(), 20).content;
    // The row is created inside the list and is also the set's element, so the page needs no other
    // link to the type of its rows.
    list.Owner().AddComponent<ElementSet>().element = addRow(list);
    return panel;
}

/// Covers the window's body while the backend is out of reach, since nothing can be claimed then.
void AddConnectionCover(const Modal& modal, ProgressTrackerWindow& window) {
    // The area stays active throughout and holds both the cover and the connection panel. Were the
    // panel a child of the cover, it would be switched off along with it.
    RectTransform& area = AddGroup(modal.body, "Connection", Loose());
    // The negative margins push the cover 16 units past the area on each side. It takes the
    // pointer, so the controls beneath cannot be pressed while it shows.
    Image& cover = AddBox(area, kPaper, 0, Fill(Margins::All(-16)));
    cover.raycastTarget = true;
    cover.Owner().SetActive(false);
    AddIcon(cover, "cloud", At(Alignment::Center, {0, 280}, {340, 340}), kSlate);
    AddLabel(cover, Key("rewards_need_connection"), kBody.Colored(kMutedInk),
             At(Alignment::Center, {0, 40}, {800, 140}));
    window.closeReconnectButton =
        AddButton(cover, Key("#close"), kQuiet, At(Alignment::Bottom, {0, 60}, {440, kButtonHeight}));
    // By now the panel has put its own bar into disconnectedState. The cover is appended, not
    // assigned, so that both appear and vanish together.
    AddConnectionPanel(area, At(Alignment::Center, {0, -150}, {880, 130}))
        .disconnectedState.emplace_back(cover.Owner());
}

void BuildTrackerWindow(ProgressTrackerWindow& window) {
    const Modal modal = AddModal(window, Key("rewards_title"), {.width = 1000, .height = 1500});
    window.closeButton = modal.close;
    window.selectedColor = kBlue;
    window.unselectedColor = kSlate;

    RectTransform& headers = AddRow(modal.body, Tall(108), 14);
    RectTransform& pages = AddGroup(modal.body, "Pages", Flex());
    window.achievementsPanel = AddTabPanel(headers, pages, "Achievements", "tab_achievements", AddAchievementRow);
    window.questsPanel = AddTabPanel(headers, pages, "Quests", "tab_quests", AddQuestRow);
    window.offerWallPanel = AddTabPanel(headers, pages, "Offers", "tab_offers", AddOfferRow);
    // The spinner is shared by the three pages and stored as a fade, as the pages have fades too.
    window.loadingIcon = AddFade(AddSpinner(pages, Sized(140, 140)));

    Button& moreOffers = AddButton(modal.body, Key("more_offers"), kOrange, Tall(120), "gift");
    // The field holds the button's object and not the button, so the whole entry can be shown or
    // hidden.
    window.externalOfferWallButton = moreOffers.Owner();

    RectTransform& footer = AddGroup(modal.body, "Footer", Tall(120));
    AddKovitBalance(footer, At(Alignment::Left, {20, 0}, {320, 88}));
    Button& website =
        AddButton(footer, Key("rewards_website"), kViolet, At(Alignment::Right, {0, 0}, {480, 120}), "globe");
    website.Owner().SetName("Website");
    website.Owner().AddComponent<CloudAuthButton>();

    // This comes last so that the cover lies over the pages, the offer button and the footer.
    AddConnectionCover(modal, window);
}

/// A card at the top of the screen that leaves the rest of it to the game.
void BuildNotification(NotificationWindow& window) {
    window.stayDuration = 3;
    // Only this strip takes the tap. No modal is made here, so nothing else of the window covers
    // the screen.
    Button& card = AddTapArea(window, At(Alignment::Top, {0, -170}, {960, 210}));
    window.viewButton = card;
    AddPanel(card, Fill());
    // The box is clear and adds just the gold outline. Assigning the whole shape resets what
    // AddBox had set, which is why the radius of 56 is given again.
    AddBox(card, Color::Clear(), 56).shape = {.cornerRadius = 56, .outlineWidth = 8, .outlineColor = kGold};

    // Both titles are built in the same place, each with its glow, icon and caption, so the window
    // must show one at a time. The caption starts at 216, 30 units after the emblem's end at 36 +
    // 150, and its right margin of 290 is the room of the reward, 80 + 210.
    const auto addTitle = [&](const char* icon, const char* key) -> SceneObject& {
        RectTransform& title = AddGroup(card, "Title");
        const Spot emblem = At(Alignment::Left, {36, 0}, {150, 150});
        AddGlow(AddGroup(title, "Glow", emblem), kGold, Sized(230, 230));
        AddIcon(title, icon, emblem);
        AddLabel(title, Key(key), kStrong.Sized(34).Colored(Shade(kGreen)).Left(), Fill({216, 36, 290, 118}));
        return title.Owner();
    };
    window.questTitle = addTitle("quests", "quest_completed");
    window.achievementTitle = addTitle("trophy", "achievement_completed");
    // On a card 210 high the caption ends at 210 - 118 = 92, so the item's name starts 4 units
    // below it. One text serves both kinds of notification.
    window.itemNameText = AddLabel(card, "", kHeading.Left(), Fill({216, 96, 290, 36}));
    window.rewardText = AddKovitAmount(card, At(Alignment::Right, {-80, 0}, {210, 80}));
    AddIcon(card, "next", At(Alignment::Right, {-28, 0}, {48, 48}), kQuiet);
}

}  // namespace

// Both builders must be registered before either window is asked for.
void AddTrackerTemplates() {
    AddWindowTemplate(BuildTrackerWindow);
    AddWindowTemplate(BuildNotification);
}

}  // namespace Content
