/*
 * Adds the rewards objects to the start screen under one root that carries the SDK's bootstrap
 * component: the wallet counter, the tracker button and the wheel button. The counter has its own
 * function because the tracker window's footer uses it as well.
 */
#include "content/rewards/BootstrapTemplate.h"

#include "content/rewards/WheelTemplates.h"
#include "content/screens/Effects.h"
#include "content/style/Controls.h"
#include "rewards/progress/ui/OpenProgressTrackerButton.h"
#include "rewards/progress/ui/ProgressNotificator.h"
#include "rewards/sdk/TovarinBootstrap.h"
#include "ui/widgets/WalletView.h"

namespace Content {
namespace {

using namespace Style;

void AddTrackerButton(Node parent, const Spot& spot) {
    Button& button = AddBlankButton(parent, kViolet, spot);
    button.Owner().SetName("TrackerButton");
    button.Owner().AddComponent<TovarinSDK::UI::OpenProgressTrackerButton>();
    AddIcon(FaceOf(button), "trophy", At(Alignment::Top, {0, -12}, {104, 104}));
    AddLabel(FaceOf(button), Style::Key("rewards_title"), kOverlay.Sized(28).Edged(Shade(kViolet, 0.6f)),
             Strip(Alignment::Bottom, 44, {.left = 10, .right = 10, .bottom = 4}));

    // The badge hangs on the button and not on its face, and carries the notificator itself.
    Image& badge = AddBadge(button);
    AddPulse(badge, 1.18f, 0.45f);
    badge.Owner().AddComponent<VantorFramework::ProgressTracker::UI::ProgressNotificator>();
}

}  // namespace

void AddRewardsBootstrap(Node parent) {
    SceneObject& root = AddGroup(parent, "TovarinBootstrap").Owner();
    root.AddComponent<TovarinSDK::TovarinBootstrap>();
    AddKovitBalance(root, At(Alignment::TopRight, {-380, -52}, {290, 88}));
    AddTrackerButton(root, At(Alignment::TopRight, {-28, -620}, {160, 170}));
    // The two buttons form a column at the right edge: the tracker button spans 620 to 790 from
    // the top, and this one starts at 830, which leaves a gap of 40.
    AddWheelButton(root, At(Alignment::TopRight, {-28, -830}, {160, 170}));
}

void AddKovitBalance(Node parent, const Spot& spot) {
    using VantorFramework::Utils::UI::WalletView;
    Text& amount = AddCounter(parent, "kovit", spot);
    // The name is fixed, so each counter made here has the same one; a search by name can meet
    // more than one.
    amount.Owner().SetName("KovitBalance");
    amount.Owner().AddComponent<WalletView>([&](WalletView& view) { view.amountText = amount; });
}

}  // namespace Content
