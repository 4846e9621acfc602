/*
 * Lays out the fortune wheel's window and the button that opens it, and hands their parts to the
 * SDK's components. The window has two pages in the same space, a loading page and a ready one,
 * and the component gets both as objects to switch. The ready page is a stage with the wheel above
 * a footer, where the spin button, the cooldown and the notice that no spin is available share one
 * place. Nothing here decides which of them shows; this code sets the first state and fills the
 * fields.
 */
#include "content/rewards/WheelTemplates.h"

#include "content/rewards/Wheel.h"
#include "content/windows/WindowTemplates.h"
#include "engine/canvas/RectClip.h"
#include "rewards/wheel/FortuneWheelWindow.h"
#include "rewards/wheel/ShowFortuneWheelButton.h"
#include "ui/widgets/Rotator.h"

namespace Content {
namespace {

using namespace Style;
using namespace TovarinSDK::FortuneWheel;
using Style::Key;

constexpr float kFooterHeight = 160;

/// The dark backdrop that the wheel shines on.
RectTransform& AddStage(Node parent) {
    // Leaves the footer's height and a gap of 32 free below.
    Image& stage = AddBox(parent, Color::Hex(0x4A2FB0), 44, Fill({.bottom = kFooterHeight + 32}));
    stage.shape.bottomTint = {0.55f, 0.6f, 0.62f};
    RectTransform& light = AddGroup(stage, "Light");
    // The rays are larger than the stage, so they are clipped. The clip is on a group of their
    // own, which keeps it off whatever the caller adds to the stage.
    light.Owner().AddComponent<RectClip>();
    // The offset of -66 is the same as the wheel's in BuildWheelWindow, so the rays turn about its
    // hub; move both together.
    Image& rays = AddIcon(light, "rays", At(Alignment::Center, {0, -66}, {1340, 1340}), kPaper.WithAlpha(0.5f));
    rays.Owner().AddComponent<VantorFramework::Utils::UI::Rotator>().speed = -8;
    return stage.GetRectTransform();
}

/// A value under its caption. The caption is the value's child, so the two are shown together.
Text& AddCaptioned(Node parent, const char* key, const Font& captionFont, const Font& font, const Spot& spot) {
    Text& value = AddLabel(parent, "", font, spot);
    // The caption lies wholly above the value's own box, so the caller must leave room there. For
    // the cooldown that is 38 * 1.4 = 53.2, and the value's 106 in a footer of 160 leaves 54.
    const float height = captionFont.size * 1.4f;
    AddLabel(value, Key(key), captionFont, Strip(Alignment::Top, height, {.top = -height}));
    return value;
}

// Fills the fields of a window component that the template supplies.
void BuildWheelWindow(FortuneWheelWindow& window) {
    const Modal modal = AddModal(window, Key("fortune_wheel_title"), {.width = 1000, .height = 1500});
    window.closeButton = modal.close;
    // Must agree with the sector picture and with the angle at which the pointer flicks, hence the
    // shared constant.
    window.rewardsAmount = kWheelSectors;
    // A hundred steps up to speed; the ninety-nine down from it then add up to a whole turn within a quarter degree.
    window.spinAcceleration = 181.7f;
    RectTransform& pages = AddGroup(modal.body, "Pages", Flex());

    RectTransform& loading = AddGroup(pages, "Loading");
    window.loadingState = loading.Owner();
    AddIcon(AddBox(loading, kViolet, Shape::kRound, At(Alignment::Center, {0, 260}, {480, 480})), "wheel",
            Sized(390, 390));
    AddLabel(loading, Key("fortune_wheel_loading"), kBody.Colored(kMutedInk),
             At(Alignment::Center, {0, -90}, {560, 140}));
    AddSpinner(loading, At(Alignment::Center, {0, -260}, {120, 120}));

    RectTransform& ready = AddGroup(pages, "Ready");
    window.readyState = ready.Owner();
    // Loading is left active, so a new window opens on it and the two pages don't show on top of
    // each other.
    ready.Owner().SetActive(false);
    RectTransform& stage = AddStage(ready);
    window.rewardSet = AddWheel(stage, At(Alignment::Center, {0, -66}, Vec2(kWheelDiameter)));
    window.kovitsText = AddCounter(stage, "kovit", At(Alignment::TopLeft, {44, -36}, {270, 88}));
    window.limitText = AddCaptioned(stage, "fortune_wheel_attempts", kStrong.Sized(30).Colored(kPaper).Right(),
                                    kOverlay.Sized(56).Right(), At(Alignment::TopRight, {-36, -68}, {300, 70}));

    RectTransform& footer = AddGroup(ready, "Footer", Strip(Alignment::Bottom, kFooterHeight));
    window.spinButton = AddAdButton(footer, Key("fortune_wheel_spin"), Sized(620, kFooterHeight));
    window.spinButton->Owner().SetName("Spin");
    // The field holds the value's text, but hiding its object takes the caption along.
    window.cooldownText = AddCaptioned(footer, "fortune_wheel_cooldown", kSmall.Sized(38),
                                       kHeading.Sized(84).Colored(kViolet), Strip(Alignment::Bottom, 106));
    window.unavailableState =
        AddLabel(footer, Key("fortune_wheel_unavailable"), kBody.Colored(kMutedInk), Sized(680, kFooterHeight)).Owner();
}

}  // namespace

void AddWheelTemplate() {
    // Only registers the builder; the parameter's type tells which window component it belongs to.
    AddWindowTemplate(BuildWheelWindow);
}

void AddWheelButton(Node parent, const Spot& spot) {
    Button& button = AddBlankButton(parent, kViolet, spot);
    button.Owner().SetName("WheelButton");
    AddIcon(FaceOf(button), "wheel", At(Alignment::Top, {0, -10}, {104, 104}));
    AddLabel(FaceOf(button), Key("fortune_wheel_button"), kOverlay.Sized(28).Edged(Shade(kViolet, 0.6f)),
             Strip(Alignment::Bottom, 44, {.left = 10, .right = 10, .bottom = 4}));
    // A child of the button itself and not of its face, since it lies outside the button's
    // outline.
    Text& countdown = AddLabel(button, "", kOverlay.Sized(36), At(Alignment::Bottom, {0, -54}, {190, 50}));
    button.Owner().AddComponent<ShowFortuneWheelButton>(
        [&](ShowFortuneWheelButton& opener) { opener.cooldownText = countdown; });
}

}  // namespace Content
