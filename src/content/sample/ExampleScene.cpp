/*
 * Assembles a scene for trying out the rewards SDK by hand. The builder first points the backend's
 * configuration at the sample title, then creates a canvas with one ExampleGame component and
 * fills that component's fields with the controls it works on. No button gets a click handler
 * here; they are only created, named and handed over. The scene is registered under its name and
 * built from that registration.
 */
#include "content/sample/ExampleScene.h"

#include "base/json/Json.h"
#include "content/screens/LoadingScreen.h"
#include "content/style/Controls.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scenes.h"
#include "rewards/sample/ExampleGame.h"

namespace Content {
namespace {

using namespace Style;

// The caption serves as the object's name too, so changing the text also renames the object.
Button& AddNamedButton(Node parent, const char* caption, Color color, const Spot& spot, const char* icon) {
    Button& button = AddButton(parent, caption, color, spot, icon);
    button.Owner().SetName(caption);
    return button;
}

void AddMainScreen(Node parent, ExampleGame& game) {
    RectTransform& column = AddColumn(parent, At(Alignment::Center, {0, -40}, {900, 1160}), 20);
    game.mainScreen = column.Owner();
    // The column lays out the group, and the counter keeps its own 320x88 inside it instead of
    // being stretched.
    game.kovitsAmountText = AddCounter(AddGroup(column, "Balance", Tall(100)), "kovit", Sized(320, 88));

    // Flexible buttons share what the fixed rows leave. Of 1160, the balance takes 100, the label
    // 60 and nine gaps of 20 take 180, so eight buttons get about 102 each; one more makes them
    // all lower.
    const auto add = [&](const char* caption, Color color, const char* icon) -> Button& {
        return AddNamedButton(column, caption, color, Flex(), icon);
    };
    game.incrementQuestButton = add("Advance the quest", kGreen, "quests");
    game.incrementAchievementButton = add("Advance the achievement", kGreen, "trophy");
    game.showProgressButton = add("Show progress", kBlue, "star");
    game.watchRewardedAdButton = add("Rewarded ad", kOrange, "video");
    game.watchInterstitialAdButton = add("Refuse a rewarded ad", kOrange, "close");
    game.toggleBanner = add("Banner on or off", kOrange, "flag");
    game.spendKovit = add("Spend 1 Kovit", kBlue, "kovit");
    game.showRateUs = add("Rate us", kBlue, "heart");
    AddLabel(column, "Space and A enter a lottery. Results go to the log.", kOverlay.Sized(32), Tall(60));
}

void BuildExampleScene() {
    // The backend keeps the test quest, achievement and lotteries under a title of their own, out of the game's lists.
    Json::Overwrite(R"({"titleId":"SAMPLE"})", *Resources::Load<Asset>("Configs/PlayfabConfig"));

    // From here on the configuration already names the sample title, so the ExampleGame added
    // below can't meet the game's own. Keep the overwrite first.
    Canvas& canvas = Canvas::Create("Example");
    AddBackdrop(canvas);
    RectTransform& area = AddSafeArea(canvas);
    AddLabel(area, "Tovarin SDK", kHero.Sized(96), At(Alignment::Center, {0, 800}, {900, 130}));

    auto& game = canvas.Owner().AddComponent<ExampleGame>();
    game.loadingObject = AddSpinner(area, Sized(160, 160), kPaper).Owner();
    // The message spans -450 to 90 and the retry button 110 to 450, so they fit side by side above
    // the main column, whose top is at 540.
    game.errorText = AddLabel(area, "", kOverlay.Plain().Wrapped(), At(Alignment::Center, {-180, 640}, {540, 140}));
    game.retryButton = AddNamedButton(area, "Retry", kRed, At(Alignment::Center, {280, 640}, {340, 120}), "restart");
    AddMainScreen(area, game);
}

}  // namespace

void AddExampleScene() {
    Scenes::Add(kExampleScene, BuildExampleScene);
}

}  // namespace Content
