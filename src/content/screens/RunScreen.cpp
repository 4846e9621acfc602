/*
 * Builds what is seen during a run, the coin counter with its flying coins, and the templates for
 * floating point labels. The functions keep no state: they create objects under the given parent
 * and store references in the controllers passed in, which drive them from then on. The praise
 * words and the battery go to the board, while the level and finish controllers share one
 * container for their labels.
 */
#include <initializer_list>

#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "content/screens/Screens.h"
#include "game/finish/FinishLevelController.h"
#include "game/level/LevelController.h"
#include "game/screens/LevelUIController.h"
#include "game/screens/PointLabel.h"
#include "game/stack/Battery.h"
#include "game/stack/CollectBoard.h"
#include "game/widgets/FlyCoin.h"

namespace Content {

using namespace Style;

namespace {

// The component sits on the outer group and the visuals on the inner one, so switching
// `sliderObject` off leaves the object that holds the Battery active.
Battery& AddBattery(Node parent) {
    RectTransform& root = AddGroup(parent, "Battery", At(Alignment::TopLeft, {60, -330}, {76, 400}));
    RectTransform& gauge = AddGroup(root, "Gauge");
    AddPopIn(gauge);
    AddBox(gauge, kInk, 8, At(Alignment::Top, {0, 14}, {36, 26}));

    Slider& slider = AddGauge(gauge, Fill(), kGreen);
    slider.axis = Axis::Vertical;
    slider.GetComponent<Image>()->shape.cornerRadius = 24;
    slider.fill->shape.cornerRadius = 18;
    slider.fill->fillMethod = FillMethod::Vertical;
    // Three marks cut the height of 400 into four nearly equal cells: 97 between the marks and 103
    // at either end.
    for (const float y : {-97.0f, 0.0f, 97.0f}) AddBox(gauge, kInk, 0, At(Alignment::Center, {0, y}, {68, 5}));
    AddIcon(gauge, "bolt", At(Alignment::Bottom, {0, -62}, {104, 104}));

    auto& battery = root.Owner().AddComponent<Battery>();
    battery.slider = slider;
    battery.image = slider.fill;
    battery.sliderObject = gauge.Owner();
    battery.valueToShow = 0.05f;
    // The ranges meet at 0.35 and 0.7 without a gap. The last runs to 2, so a full value of 1 lies
    // well inside it and not on its edge.
    battery.colors = {{kOrange, 0, 0.35f}, {kGold, 0.35f, 0.7f}, {Lerp(kGreen, kPaper, 0.15f), 0.7f, 2}};
    return battery;
}

/// A template for floating labels.
SceneObject& BuildPointLabel(Color color, Vec2 position) {
    return BuildTemplate([&]() -> SceneObject& {
        RectTransform& rect = RectTransform::Create("PointLabel").Place(Alignment::Center, position, {300, 100});
        auto& label = rect.Owner().AddComponent<PointLabel>();
        label.group = AddFade(rect);
        label.tmpText = AddLabel(rect, "", kTitle.Colored(color));
        return rect.Owner();
    });
}

// Each point becomes an empty group and not a bare coordinate, so a path moves and scales with its
// parent. The order of `points` is kept.
FlyCoin::Path AddPath(Node parent, std::initializer_list<Vec2> points) {
    FlyCoin::Path path;
    for (const Vec2& point : points) path.emplace_back(AddGroup(parent, "Point", At(Alignment::Center, point, {})));
    return path;
}

/// The coins' space has its origin on the counter's icon. It is scaled up, and so is their speed.
SceneObject& AddFlyingCoin(Node counter) {
    RectTransform& space = AddGroup(counter, "FlyingCoins", At(Alignment::Left, {40, 0}, {}));
    // At this scale the icon of 28 shows at 84, and its start at {-85, -330} lies 255 left of the
    // counter's icon and 990 below it.
    space.SetLocalScale(Vec3(3));
    SceneObject& object = AddIcon(space, "coin", At(Alignment::Center, {-85, -330}, {28, 28})).Owner();
    object.SetActive(false);
    auto& coin = object.AddComponent<FlyCoin>();
    // The paths differ in how they bend, but each ends with an empty point, the origin of the
    // space, which is the counter's icon.
    coin.FlyingPoints1 = AddPath(space, {{-30, -280}, {5, -200}, {12, -100}, {}});
    coin.FlyingPoints2 = AddPath(space, {{-50, -260}, {-22, -170}, {-6, -80}, {}});
    coin.FlyingPoints3 = AddPath(space, {{-5, -300}, {40, -220}, {40, -100}, {}});
    return object;
}

}  // namespace

void AddRunScreen(Node parent, LevelUIController& ui, CollectBoard& board) {
    RectTransform& screen = AddGroup(parent, "RunScreen");
    ui.levelElementsContainer = screen.Owner();

    // The right margin of 440 leaves room for the goal, which sticks out 60 past the bar, and for
    // the counter from AddMoney, which takes 36 + 290 = 326 from the right edge.
    Slider& progress = AddGauge(screen, Strip(Alignment::Top, 52, {.left = 136, .top = 70, .right = 440}), kGold);
    ui.levelProgressSlider = progress;
    Image& goal = AddBox(progress, kInk, Shape::kRound, At(Alignment::Right, {60, 0}, {88, 88}));
    AddIcon(goal, "flag", Fill(Margins::All(19)));
    ui.currentLevelText = AddLevelBadge(screen);
    ui.scoreText = AddScoreLabel(screen);

    Text& praise = AddLabel(screen, "", kHero.Sized(92).Colored(kGold), At(Alignment::Top, {0, -350}, {720, 130}));
    Tilt(praise, 5);
    AddPopIn(praise);
    ui.greatLabel = praise;
    board.greatTexts = {"Great!", "Perfect!", "Amazing!", "Superb!", "Flawless!"};
    board.greatLabelSeconds = 1.2f;
    board.battery = AddBattery(screen);
}

void AddMoney(Node parent, LevelUIController& ui) {
    Text& amount = AddCounter(parent, "coin", At(Alignment::TopRight, {-36, -52}, {290, 88}));
    // AddCounter returns the text, so the counter is reached as its parent. This relies on the
    // text being a direct child of the counter.
    Transform& counter = *amount.GetTransform().Parent();
    ui.moneySection = counter.Owner().AddComponent<MoneySection>();
    ui.moneySection->texts = {amount};
    ui.coinSourceObj = AddFlyingCoin(counter);
}

void AddPointLabels(Node parent, LevelController& level, FinishLevelController& finish) {
    RectTransform& container = AddGroup(parent, "Points");
    level.pointsContainer = container;
    level.pointLabel = BuildPointLabel(kPaper, {400, -330});
    finish.pointsContainer = container;
    finish.pointLabel = BuildPointLabel(kGold, {-250, -120});
    // Both controllers get the same distance and time, so their labels move alike: 340 in 0.7
    // seconds.
    level.pointsMoveY = finish.pointsMoveY = 340;
    level.pointsTime = finish.pointsTime = 0.7f;
}

}  // namespace Content
