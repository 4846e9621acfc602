/*
 * Builds the fortune wheel from layered discs and gives it the parts that react when it turns. One
 * sector is assembled in full and handed to the ElementSet as its element, and each copy picks its
 * colour from its place among its siblings. Rim, hub and pointer hang on the frame, outside the
 * group that is returned, so turning that group leaves them still. WheelTrim is told nothing about
 * a spin: it reads the group's angle every frame and derives both the pointer's flick and the
 * lamps' pace from the change.
 */
#include "content/rewards/Wheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/style/Elements.h"
#include "engine/runtime/Time.h"
#include "rewards/wheel/FortuneWheelReward.h"

namespace Content {
namespace {

using namespace Style;
using TovarinSDK::FortuneWheel::FortuneWheelReward;
using VantorFramework::Utils::UI::ElementSet;

// 45 degrees for eight sectors.
constexpr float kSectorDegrees = 360.0f / kWheelSectors;
constexpr float kRimWidth = 46;
constexpr int kLamps = 24;

/// Gives each copy of the sector a colour other than its neighbours'.
class SectorPaint final : public Component {
public:
    Ref<Image> wedge;

    // The colours repeat every four places, so the count of sectors matters: with eight, the last
    // is blue beside the first red, while a ninth would be red beside red.
    void OnEnable() override {
        static constexpr std::array kColors{kRed, kGold, kGreen, kBlue};
        wedge->color = kColors[GetTransform().SiblingIndex() % kColors.size()];
    }

private:
    DESCRIBE(SectorPaint, (Component), wedge)
};

/// What answers the wheel's turning: each border between sectors flicks the pointer, and the lamps run faster.
class WheelTrim final : public Component {
public:
    Ref<Transform> wheel;
    Ref<Transform> pointer;
    std::vector<Ref<Image>> lamps;

    // Starts from the wheel's present angle, so that the first frame doesn't take it for a turn.
    void OnEnable() override { angle_ = wheel->LocalEulerAngles().z; }

    void OnFrame() override {
        const float angle = wheel->LocalEulerAngles().z;
        // The remainder gives the shorter way round, so passing 360 is no jump: from 359 to 2 is a
        // difference of -357, which becomes 3.
        const float turned = std::abs(std::remainder(angle - angle_, 360.0f));
        // With a growing angle, a multiple of 45 was passed if the angle lies less past it than
        // the wheel has just turned: from 42 to 47, 2 is less than 5. A wheel at rest has turned
        // 0, which nothing is less than, so it doesn't flick.
        const bool passedBorder = glm::mod(angle, kSectorDegrees) < turned;
        angle_ = angle;

        // The decay goes by elapsed time and not by frames; the flick halves about every 0.04
        // seconds.
        flick_ = passedBorder ? kFlickDegrees : flick_ * std::exp(-kSpringRate * Time::Delta());
        pointer->SetLocalEulerAngles({0, 0, flick_});

        // A full turn adds 360 / 200 = 1.8 waves to the idle pace. Only the fraction matters to
        // the cosine, so the phase is kept below 1.
        phase_ = std::fmod(phase_ + Time::Delta() * kIdleWavesASecond + turned / kDegreesAWave, 1.0f);
        for (int index = 0; index < std::ssize(lamps); ++index) {
            // 24 lamps at three to a wave make eight whole waves, so the pattern closes without a
            // seam. At phase 0 lamp 0 is fully lit and lamps 1 and 2 are dark. Changing either
            // number should keep the division even.
            const float wave = std::cos(glm::radians(360 * (static_cast<float>(index) / kLampsAWave - phase_)));
            lamps[index]->color.a = std::clamp(0.5f + wave, 0.0f, 1.0f);
        }
    }

private:
    static constexpr float kFlickDegrees = -24;
    static constexpr float kSpringRate = 16;
    static constexpr float kIdleWavesASecond = 0.6f;
    static constexpr float kDegreesAWave = 200;
    static constexpr float kLampsAWave = 3;

    float angle_ = 0;
    float flick_ = 0;
    float phase_ = 0;

    DESCRIBE(WheelTrim, (Component), wheel, pointer, lamps)
};

Image& AddDisc(Node parent, Color color, const Spot& spot) {
    return AddBox(parent, color, Shape::kRound, spot);
}

/// It covers the whole wheel, so that it turns about the hub, and points up.
FortuneWheelReward& AddSector(Node wheel) {
    SceneObject& root = AddGroup(wheel, "Sector").Owner();
    Image& wedge = AddIcon(root, "wheel-sector", At(Alignment::Top, {0, -6}, {288, 368}));
    // SectorPaint uses the wedge as soon as it is enabled, without a check, so it is handed over
    // in the initialiser.
    root.AddComponent<SectorPaint>([&](SectorPaint& paint) { paint.wedge = wedge; });
    return root.AddComponent<FortuneWheelReward>([&](FortuneWheelReward& sector) {
        sector.rewardIcon = AddIcon(root, "kovit", At(Alignment::Top, {0, -144}, {96, 96}));
        // As the icon's child the amount swells with it.
        sector.rewardAmount =
            AddLabel(*sector.rewardIcon, "", kTitle.Sized(76), At(Alignment::Top, {0, 94}, {190, 96}));
        // With the pivot in the middle of the top edge, the icon grows down towards the hub.
        sector.rewardIcon->GetRectTransform().SetPivot({0.5f, 1});
        // Starts and ends at 1, so the icon is back at its own size after its two swells.
        sector.victoryCurve = Curve::Smooth({{0, 1}, {0.3f, 1.45f}, {0.55f, 1.15f}, {0.75f, 1.3f}, {1, 1}});
        sector.iconsMap = {{0, IconSprite("kovit")}, {100, IconSprite("kovits")}};
    });
}

/// Returns its light.
Image& AddLamp(Node rim, int index) {
    const float angle = glm::radians(360.0f * static_cast<float>(index) / kLamps);
    // Lamp 0 is at the top and the index runs anticlockwise. The radius is (840 - 46) / 2 = 397,
    // the middle of the rim, which reaches from 374 to 420.
    const Vec2 place = Vec2(-std::sin(angle), std::cos(angle)) * (kWheelDiameter - kRimWidth) / 2.0f;
    Image& socket = AddDisc(rim, Color::Hex(0xC9640F), At(Alignment::Center, place, {22, 22}));
    Image& light = AddDisc(socket, Color::Hex(0xFFFDE8), Sized(27, 27));
    light.shape.softness = 9;
    return light;
}

}  // namespace

ElementSet& AddWheel(Node parent, const Spot& spot) {
    RectTransform& frame = AddGroup(parent, "Wheel", spot);
    AddDisc(frame, Color::Hex(0x0E0A38, 0.55f), Fill({.top = 20, .bottom = -20})).shape.softness = 40;
    Image& rim = AddDisc(frame, Color::Hex(0xFFC233), Fill());
    rim.shape.bottomTint = {1, 0.74f, 0.5f};
    rim.shape.outlineWidth = 5;
    rim.shape.outlineColor = Color::Hex(0xFFE9A0);
    Image& dish = AddDisc(frame, kInk, Fill(Margins::All(kRimWidth)));

    auto& sectors = AddGroup(dish, "Sectors").Owner().AddComponent<ElementSet>();
    sectors.element = AddSector(sectors);

    Image& hub = AddDisc(frame, Color::Hex(0xFFC233), Sized(150, 150));
    hub.shape = {
        .cornerRadius = Shape::kRound, .outlineWidth = 10, .outlineColor = kInk, .bottomTint = rim.shape.bottomTint};
    AddIcon(AddDisc(hub, kViolet, Sized(104, 104)), "star", Sized(72, 72));

    Image& pointer = AddIcon(frame, "wheel-pointer", At(Alignment::Top, {0, 36}, {112, 112}));
    pointer.Owner().SetName("Pointer");
    // WheelTrim rotates the pointer about this pivot, a quarter of its height below its top.
    pointer.GetRectTransform().SetPivot({0.5f, 0.75f});

    frame.Owner().AddComponent<WheelTrim>([&](WheelTrim& trim) {
        trim.wheel = sectors.GetTransform();
        trim.pointer = pointer.GetTransform();
        // WheelTrim takes a lamp's place in the wave from its index here, so they must be added in
        // order round the rim.
        for (int index = 0; index < kLamps; ++index) trim.lamps.emplace_back(AddLamp(rim, index));
    });
    return sectors;
}

}  // namespace Content
