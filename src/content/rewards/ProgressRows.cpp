/*
 * Builds the pattern rows of the tracker window's three lists. Achievements and quests share
 * AddProgressRow, which fills a table from status to the objects shown in it, and each then
 * appends entries of its own. Offers have no such table and expose each state's object as a
 * separate field. In all three rows the buttons and timers share the one rectangle given by
 * Action, so the states must exclude one another there.
 */
#include "content/rewards/ProgressRows.h"

#include <utility>

#include "content/screens/Effects.h"
#include "content/style/Controls.h"
#include "rewards/progress/ui/CompleteQuestForAdButton.h"

namespace Content {

using namespace Style;
using namespace VantorFramework::ProgressTracker::UI;
using namespace VantorFramework::Utils::UI;
using enum VantorFramework::SharedData::ProgressItemStatus;

namespace {

constexpr float kHeight = 264;
/// The texts stand between the icon and the action.
constexpr float kTextLeft = 212;
// The action is 236 wide and 24 from the edge, 260 in all, so the texts stop 24 units short of it.
// On the left the icon ends at 28 + 156 = 184, and the texts begin 28 units further on.
constexpr float kTextRight = 284;
constexpr Color kCream = Color::Hex(0xFFF5CF);

// The rows use three lines: 22 to 84, 84 to 172 and 182 to 238, which leaves 26 units under the
// last in a card of 264.
Spot TextLine(float top, float height) {
    return Strip(Alignment::Top, height, {.left = kTextLeft, .top = top, .right = kTextRight});
}

/// Where each status puts what can be done about it.
Spot Action() {
    return At(Alignment::BottomRight, {-24, 26}, {236, 112});
}

Button& AddActionButton(Node row, const char* name, const char* key, Color color, const std::string& icon = "") {
    Button& button = AddBlankButton(row, color, Action(), 34);
    button.Owner().SetName(name);
    // MakeAsync looks this group up by the name "Content", so the two strings must stay the same.
    RectTransform& content = AddGroup(FaceOf(button), "Content", Fill(Margins::Symmetric(18, 8)));
    if (!icon.empty()) AddIcon(content, icon, Strip(Alignment::Left, 68, {.left = 16}));
    // With an icon the label starts at 84, where the icon ends (16 + 68); without one it has the
    // full width.
    AddLabel(content, Style::Key(key), kOverlay.Sized(44).Edged(Shade(color, 0.55f)),
             Fill({.left = icon.empty() ? 0.0f : 84.0f}));
    return button;
}

/// Gives an action button a spinner for the time that the backend takes.
AsyncButton& MakeAsync(Button& button) {
    return button.Owner().AddComponent<AsyncButton>([&](AsyncButton& async) {
        async.mainGroup = button.Owner().FindChild("Content");
        // The spinner is placed on the face beside "Content", not inside it, so it can show while
        // that group is hidden.
        async.loadingGroup = AddSpinner(FaceOf(button), Sized(68, 68), kPaper).Owner();
    });
}

AsyncButton& AddClaimButton(Node row) {
    Button& button = AddActionButton(row, "Claim", "claim", kGreen);
    // The pulse is on the face's parent, so the label and the spinner move along with the face.
    AddPulse(FaceOf(button).Parent()->Owner(), 1.05f, 0.55f);
    return MakeAsync(button);
}

SceneObject& AddDoneMark(Node row) {
    RectTransform& mark = AddGroup(row, "Done", At(Alignment::Right, {-24, 0}, {236, 180}));
    AddIcon(AddBox(mark, kGreen, Shape::kRound, At(Alignment::Top, {0, 0}, {116, 116})), "check", Sized(76, 76));
    AddLabel(mark, Style::Key("reward_received"), kStrong.Sized(34).Colored(Shade(kGreen)),
             Strip(Alignment::Bottom, 56));
    return mark.Owner();
}

/// All that both kinds of row have. `iconLift` leaves room under the icon.
template <class View>
View& AddProgressRow(Node list, float iconLift) {
    Image& card = AddCard(list, Tall(kHeight));
    card.Owner().SetName(TypeOf<View>().Name());
    // The highlight covers the whole card and is added before the icon and the texts, so that they
    // lie over it. Only the Completed entry below lists it.
    Image& highlight = AddCard(card, Fill(), kCream);
    highlight.shape.outlineWidth = 6;
    highlight.shape.outlineColor = kGold;

    auto& view = card.Owner().AddComponent<View>();
    view.icon = AddIcon(card, "trophy", At(Alignment::Left, {28, iconLift}, {156, 156}));
    view.title = AddLabel(card, "", kStrong.Sized(44).Left(), TextLine(22, 62));
    view.description = AddLabel(card, "", kSmall.Sized(30).Left(), TextLine(84, 88));
    Slider& bar = AddBar(card, TextLine(182, 56), kGreen, kQuiet);
    // The view takes the fill over and the slider is left with null, so that just one of them sets
    // the fill's length.
    view.progressBar = std::exchange(bar.fill, nullptr);
    view.progressText = AddLabel(bar, "", kOverlay.Sized(32));

    view.reward = AddKovitAmount(card, At(Alignment::TopRight, {-24, -30}, {236, 80}));
    // AddKovitAmount returns the text, whose parent is the row that also holds the icon. Switching
    // that parent shows or hides the two together.
    SceneObject& prize = *view.reward->Owner().Parent();
    view.claimButton = AddClaimButton(card);
    // An object may stand under several statuses, as the prize does. Rewarded leaves the prize out
    // because the done mark takes the same side of the card. A status may also have more than one
    // entry: the callers append a second one for Active.
    view.elements = {{Active, {prize}},
                     {Completed, {prize, highlight.Owner(), view.claimButton->Owner()}},
                     {Rewarded, {AddDoneMark(card)}},
                     {OnCooldown, {prize}}};
    return view;
}

StarBar& AddStarBar(Node row) {
    // The icon is 156 high and centred in 264, so its lower edge is 54 above the card's bottom.
    // The lift of 26 from AddAchievementRow raises it to 80, just clear of the stars, which reach
    // up to 28 + 44 = 72.
    RectTransform& stars = AddRow(row, At(Alignment::BottomLeft, {16, 28}, {180, 44}), 0);
    auto& bar = stars.Owner().AddComponent<StarBar>();
    bar.starsSet = stars.Owner().AddComponent<ElementSet>();
    Image& unlit = AddIcon(stars, "star", Flex(), kSlate.WithAlpha(0.7f));
    unlit.greyscale = true;
    // The lit star is a child over the grey one, so switching it off uncovers the unlit look
    // without moving anything.
    unlit.Owner().AddComponent<StarElement>().activeStar = AddIcon(unlit, "star").Owner();
    // This has to come after the star has been added below the set.
    bar.starsSet->OnValidate();
    return bar;
}

}  // namespace

// The text must remain a direct child of the row, since AddProgressRow reaches the row through the
// text's parent.
Text& AddKovitAmount(Node parent, const Spot& spot) {
    RectTransform& row = AddRow(parent, spot, 10);
    AddIcon(row, "kovit", Wide(72));
    return AddLabel(row, "", kHeading.Colored(kViolet), FitWidth());
}

AchievementView& AddAchievementRow(Node list) {
    auto& view = AddProgressRow<AchievementView>(list, 26);
    view.starBar = AddStarBar(view);
    Button& notYet = AddActionButton(view, "NotYet", "claim", kQuiet);
    // This is a grey twin of the claim button for an achievement still in progress: same place and
    // caption, but it does not react.
    notYet.interactable = false;
    view.elements.push_back({Active, {notYet.Owner()}});
    return view;
}

QuestView& AddQuestRow(Node list) {
    auto& view = AddProgressRow<QuestView>(list, 0);
    Button& watchAd = AddActionButton(view, "WatchAd", "quest_one_more", kOrange, "video");
    // The component sits on the row and not on the button, whose object is switched with the
    // status, so hiding the button does not switch the component off.
    view.Owner().AddComponent<TovarinSDK::CompleteQuestForAdButton>().watchAdButton = watchAd;

    Image& cooldown = AddBox(view, kInk.WithAlpha(0.72f), 34, Action());
    AddLabel(cooldown, Style::Key("quest_back_in"), kSmall.Sized(26).Colored(kMist),
             Strip(Alignment::Top, 40, {.top = 10}));
    view.cooldownText = AddLabel(cooldown, "", kStrong.Sized(40).Colored(kPaper), Fill({12, 46, 12, 8}));

    // Listed here too, the button comes back when a cooldown ends under the player's eyes.
    view.elements.push_back({Active, {watchAd.Owner()}});
    view.elements.push_back({OnCooldown, {cooldown.Owner()}});
    return view;
}

VantorFramework::Tovarin::UI::OfferView& AddOfferRow(Node list) {
    Image& card = AddCard(list, Tall(kHeight));
    card.Owner().SetName("OfferView");
    auto& view = card.Owner().AddComponent<VantorFramework::Tovarin::UI::OfferView>();

    Button& iconArea = AddTapArea(card, At(Alignment::Left, {28, 0}, {156, 156}));
    view.gameIconButton = iconArea;
    // The default icon is a plain texture, not a sprite, as the icon is drawn by a RawImage.
    view.defaultIcon = IconSprite("gift")->texture;
    view.icon = iconArea.Owner().AddComponent<DownloadabeRawImage>();
    view.icon->image = AddElement<RawImage>(iconArea.GetTransform(), "Icon");
    view.icon->image->shape.cornerRadius = 34;
    view.icon->loadingIcon = AddIcon(iconArea, "spinner", Sized(72, 72), kSlate).GetTransform();

    view.titleText = AddLabel(card, "", kStrong.Sized(44).Left().Plain(), TextLine(22, 62));
    view.descriptionText = AddLabel(card, "", kSmall.Sized(30).Left().Plain(), TextLine(84, 88));
    view.statusText = AddLabel(card, "", kStrong.Sized(32).Left().Colored(kViolet), TextLine(182, 56));

    view.rewardText = AddKovitAmount(card, At(Alignment::TopRight, {-24, -30}, {236, 80}));
    // Accept, claim, timer and done mark all occupy Action's rectangle. Nothing is hidden here, so
    // the view has to choose which one shows.
    view.acceptButton = MakeAsync(AddActionButton(card, "Accept", "offer_accept", kBlue));
    view.claimRewardButton = AddClaimButton(card);
    view.timerText = AddLabel(card, "", kStrong.Sized(44).Colored(kMutedInk), Action());
    Image& done = AddBox(AddGroup(card, "Done", Action()), kGreen, Shape::kRound, Sized(104, 104));
    AddIcon(done, "check", Sized(68, 68));
    // The state is the green disc, not the group around it, which stays active and empty when the
    // disc is hidden.
    view.completedState = done.Owner();
    return view;
}

}  // namespace Content
