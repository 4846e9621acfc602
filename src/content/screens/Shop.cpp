/*
 * Builds the row of three upgrade cards and the controller that handles their purchases. AddShop
 * describes each card as an Upgrade, AddUpgrade builds the card and its tips, and AddPriceButton
 * adds the tap area and the price. The pieces are written straight into fields of the
 * LevelUIController through references in that description.
 */
#include <string>

#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "content/screens/Screens.h"
#include "game/screens/LevelUIController.h"
#include "game/shop/StartLevelController.h"

namespace Content {

using namespace Style;

namespace {

/// What one upgrade looks like, and where the controllers keep its pieces.
struct Upgrade {
    std::string name;
    const char* icon;
    Color color;
    // Which purchase a card makes is a method of the shop, bound to its button in AddPriceButton.
    void (StartLevelController::*buy)();
    // From here on the members alias the controller's own fields. They can be assigned even
    // through a const Upgrade, because const does not reach through a reference. An Upgrade lives
    // only for the call it is passed to.
    Ref<Button>& button;
    Ref<Text>& level;
    Ref<Text>& price;
    Ref<RawImage>& adIcon;
    Ref<RawImage>& secondIcon;
    Ref<RawImage>& coinIcon;
    LevelUIController::Objects& tips;
};

void AddPriceButton(Node card, StartLevelController& shop, const Upgrade& upgrade) {
    // The whole card takes the tap, but only the price turns grey when it is too dear.
    Button& button = Clicking(AddTapArea(card), upgrade.name + "Upgrade");
    // A fifth of the card's height of 344 is about 69, close to the middle of the price at 16 +
    // 104 / 2 = 68, so scaling the button keeps the price nearly in place.
    button.GetRectTransform().SetPivot({0.5f, 0.2f});
    button.onClick.Add(&shop, upgrade.buy);
    upgrade.button = button;

    RectTransform& face =
        AddKeycap(button, kGreen, Strip(Alignment::Bottom, 104, {.left = 16, .right = 16, .bottom = 16}), 32);
    // The left margin of 84 starts the text where the coin icon ends, at 18 + 66.
    upgrade.price = AddLabel(face, "", kOverlay.Sized(48).Edged(Shade(kGreen, 0.55f)), Fill({.left = 84, .right = 24}));
    upgrade.coinIcon = AddRawIcon(face, "coin", At(Alignment::Left, {18, 0}, {66, 66}));
    // Takes the same place as the coin icon, so the two are meant to be seen one at a time. The
    // choice is not made here.
    upgrade.adIcon = AddRawIcon(face, "video", At(Alignment::Left, {22, 0}, {60, 60}));
    upgrade.secondIcon = AddRawIcon(face, "kovit", At(Alignment::TopRight, {14, 26}, {56, 56}));
}

void AddUpgrade(Node row, StartLevelController& shop, const Upgrade& upgrade) {
    RectTransform& slot = AddGroup(row, upgrade.name, Wide(308));
    // Added before the card so that it lies behind it. The negative margins let it show 14 past
    // the card at the sides and top, and 28 at the bottom.
    Image& halo = AddBox(slot, kGold, 62, Fill({-14, -14, -14, -28}));
    halo.shape.softness = 10;

    RectTransform& card = AddPanel(slot, Fill());
    Image& window = AddBox(card, Lerp(upgrade.color, kPaper, 0.72f), 42, Strip(Alignment::Top, 196, {16, 16, 16, 0}));
    window.shape.bottomTint = Lerp(kPaper, upgrade.color, 0.3f);
    AddLabel(window, upgrade.name, kStrong.Sized(40), Strip(Alignment::Top, 64, {.left = 12, .top = 4, .right = 12}));
    AddIcon(window, upgrade.icon, At(Alignment::BottomLeft, {14, 12}, {120, 120}));
    upgrade.level = AddLabel(window, "", kStrong.Sized(44), At(Alignment::BottomRight, {-10, 36}, {128, 68}));
    AddPriceButton(card, shop, upgrade);

    Image& arrow = AddBox(slot, kGreen, Shape::kRound, At(Alignment::TopRight, {14, 18}, {72, 72}));
    arrow.shape.outlineWidth = 6;
    AddIcon(arrow, "up", Fill(Margins::All(15)));
    AddPopIn(arrow);

    upgrade.tips = {halo.Owner(), arrow.Owner()};
    // The halo and the arrow start hidden and are switched through `tips` as a pair.
    for (const auto& tip : upgrade.tips) tip->SetActive(false);
}

}  // namespace

void AddShop(Node parent, LevelUIController& ui) {
    // Not on the start screen, so that it is there for an ad that ends after the level has begun.
    auto& shop = SceneObject::Create("Shop").AddComponent<StartLevelController>();
    RectTransform& row = AddRow(parent, Strip(Alignment::Bottom, 344, {.bottom = kBannerHeight + 58}), 32);
    // The values must follow the order of Upgrade's members. Several neighbours share a type, such
    // as the level and price texts or the three icons, so a swapped pair would still compile.
    AddUpgrade(row, shop,
               {"Kick", "kick", kOrange, &StartLevelController::BuyKickUpgrade, ui.kickUpgradeButton,
                ui.kickUpgradeLevelText, ui.kickUpgradePriceText, ui.kickUpgradeAdsIcon, ui.kickUpgradeRobloxIcon,
                ui.kickUpgradeCoinIcon, ui.kickUpgradeTips});
    AddUpgrade(row, shop,
               {"Score", "multiplier", kViolet, &StartLevelController::BuyScoreUpgrade, ui.scoreUpgradeButton,
                ui.scoreUpgradeLevelText, ui.scoreUpgradePriceText, ui.scoreUpgradeAdsIcon, ui.scoreUpgradeRobloxIcon,
                ui.scoreUpgradeCoinIcon, ui.scoreUpgradeTips});
    AddUpgrade(row, shop,
               {"Speed", "speed", kBlue, &StartLevelController::BuySpeedUpgrade, ui.speedUpgradeButton,
                ui.speedUpgradeLevelText, ui.speedUpgradePriceText, ui.speedUpgradeAdsIcon, ui.speedUpgradeRobloxIcon,
                ui.speedUpgradeCoinIcon, ui.speedUpgradeTips});
}

}  // namespace Content
