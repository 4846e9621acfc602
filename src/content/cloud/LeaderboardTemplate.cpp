/*
 * Builds the leaderboard window: tabs on top, a scrolling list of entries, the player's own entry
 * and a pair of buttons that switch between friends and all players. The list and the player's row
 * come from the same AddEntry, so a change to the row's layout reaches both. Tabs and list entries
 * are each built once and given to an element set as its pattern, with empty texts to be filled in
 * later.
 */
#include "content/cloud/CloudTemplates.h"
#include "content/style/Modal.h"
#include "content/windows/WindowTemplates.h"
#include "ui/leaderboards/LeaderboardWindow.h"

namespace Content {
namespace {

using namespace Style;
using namespace VantorFramework::Utils::UI;
using Style::Key;

constexpr float kEntryHeight = 112;

DownloadabeRawImage& AddAvatar(Node row) {
    Image& disc = AddBox(row, kSlate, Shape::kRound, Sized(84, 84));
    auto& avatar = disc.Owner().AddComponent<DownloadabeRawImage>();
    avatar.image = AddGroup(disc, "Picture").Owner().AddComponent<RawImage>();
    // The picture takes over the disc's shape, so a square texture appears round like the disc
    // behind it.
    avatar.image->shape = disc.shape;
    // The picture ignores the pointer, so it does not catch input meant for what lies under it.
    avatar.image->raycastTarget = false;
    avatar.fallbackTexture = Resources::Load<Texture>("Icons/avatar");
    avatar.loadingIcon = AddIcon(disc, "spinner", Sized(56, 56)).GetTransform();
    return avatar;
}

LeaderboardEntryView& AddEntry(Node parent, Color color) {
    Image& row = AddListRow(parent, kEntryHeight, color);
    // The row is docked to its parent's top with a fixed height, so it does not stretch with the
    // parent, be it the list's content or the group that holds the player's row.
    row.GetRectTransform().Dock(Alignment::Top, kEntryHeight);
    auto& entry = row.Owner().AddComponent<LeaderboardEntryView>();
    entry.position = AddLabel(row, "", kStrong.Colored(kViolet), Wide(84));
    entry.avatar = AddAvatar(row);
    // The name is the row's flexible item: position, avatar, score and icon have fixed widths, so
    // a long name cannot push the score out of its column.
    entry.displayName = AddLabel(row, "", kStrong.Sized(38).Left().Plain(), Flex());
    entry.score = AddLabel(row, "", kStrong.Sized(38).Right(), Wide(150));
    entry.valueIcon = AddIcon(row, "trophy", Sized(56, 56));
    return entry;
}

Toolbar& AddTabs(Node parent) {
    RectTransform& bar = AddRow(parent, Tall(104), 16);
    const TwoStateButton tab = AddTab(bar, "");
    auto& button = tab.button.Owner().AddComponent<ToolbarButton>();
    button.selectedState = tab.on;
    button.unSelectedState = tab.off;

    // A tab has one name, so one label lies over both of its looks, which must be dark enough for it.
    tab.off.GetComponent<Image>()->color = kQuiet;
    CaptionOf(tab.on).Owner().SetActive(false);
    CaptionOf(tab.off).Owner().SetActive(false);
    button.nameText =
        AddLabel(button, "", kOverlay.Sized(42).Edged(Shade(kBlue, 0.6f)), Fill(Margins::Symmetric(20, 8)));
    // The single tab becomes the set's element before the Toolbar joins the set on the same
    // object.
    bar.Owner().AddComponent<ElementSet>().element = button;
    return bar.Owner().AddComponent<Toolbar>();
}

void BuildLeaderboard(LeaderboardWindow& window) {
    const Modal modal = AddModal(window, Key("#leaderboard_title"), {.width = 960, .height = 1500});
    window.closeButton = modal.close;
    window.toolbar = AddTabs(modal.body);

    RectTransform& rows = AddGroup(modal.body, "Rows", Flex());
    ScrollView& list = ScrollView::Create("List", rows);
    window.elements = list.Owner().AddComponent<InfiniteElementSet>();
    window.elements->scrollRect = list;
    // With entries 112 high and a spacing of 10, rows repeat every 122 units. The entry's height
    // comes from kEntryHeight, which also sizes the player's group.
    window.elements->spacing = 10;
    window.elements->element = AddEntry(*list.content, kMist);
    // The spinner is a child of the rows group and not of the list, so it stays in place when the
    // list scrolls or is hidden.
    window.loadingPanel = AddSpinner(rows, Sized(140, 140)).Owner();

    // The player's row keeps its room while it is hidden: the list counts its rows once, by its own height.
    window.playerEntry = AddEntry(AddGroup(modal.body, "Player", Tall(kEntryHeight)), Lerp(kGold, kPaper, 0.45f));

    window.friendsOnlyLeaderboardButton = AddButton(modal.body, Key("#friends_only"), kBlue, Tall(124), "friends");
    window.globalLeaderboardsButton = AddButton(modal.body, Key("#all_players"), kBlue, Tall(124), "globe");
    // Of the two buttons only the friends one shows at first, so the window starts out as the
    // board of all players. Both are 124 high, so swapping them leaves the rest of the layout
    // unmoved.
    window.globalLeaderboardsButton->Owner().SetActive(false);
}

}  // namespace

void AddLeaderboardTemplate() {
    AddWindowTemplate(BuildLeaderboard);
}

}  // namespace Content
