#include "content/world/scenery/Scenery.h"

#include <array>
#include <cmath>
#include <span>

#include "content/world/Palette.h"
#include "content/world/Shapes.h"
#include "content/world/scenery/SceneryModels.h"
#include "engine/render/Environment.h"

namespace Content {

namespace {

constexpr Fog kFog{.start = 36, .end = 110};
/// The scenery repeats after this distance. A piece moves on when it is this far behind, and lands beyond the fog.
constexpr float kBeltLength = 135;
constexpr float kBehind = 12;

/// One for each level of a block of five. The last is the bonus level's evening.
constexpr std::array kSkies{
    Sky{Color::Hex(0x2E9BFF), Color::Hex(0xD6F3FF), Color::Hex(0x3FB4F2)},
    Sky{Color::Hex(0x22B8E6), Color::Hex(0xE4FFF4), Color::Hex(0x2FCFC8)},
    Sky{Color::Hex(0x6C8CFF), Color::Hex(0xFFE6F2), Color::Hex(0x8FA2FA)},
    Sky{Color::Hex(0x3F7DFF), Color::Hex(0xE6EEFF), Color::Hex(0x35C6F0)},
    Sky{Color::Hex(0x6A4BE0), Color::Hex(0xFFC9B0), Color::Hex(0xB06CE0)},
};

constexpr std::array kFoliage{Color::Hex(0x5FD47A), Color::Hex(0xFFAFD2), Color::Hex(0xA8E05A), Color::Hex(0xFFB877)};
constexpr std::array kWhite{Color::White()};

/// Moves each of its children ahead once the viewer has passed it.
class SceneryBelt final : public Component {
public:
    Ref<Transform> viewer;

    void OnFrame() override {
        const float last = viewer->Position().x - kBehind;
        for (Transform* piece : GetTransform().Children()) {
            const Vec3 position = piece->LocalPosition();
            if (position.x < last) piece->SetLocalPosition(position + Vec3(kBeltLength, 0, 0));
        }
    }

    DESCRIBE(SceneryBelt, (Component), viewer)
};

/// Copies of one model, spaced evenly along the belt on alternating sides. Each range is a least and a most.
struct Scatter {
    Model model;
    int count;
    Vec2 sideways;
    Vec2 height;
    Vec2 scale;
    std::span<const Color> colors;
    bool isLit = true;
};

constexpr Scatter kScatters[] = {
    {GroveIslandModel, 11, {7.5f, 15}, {-8, -2.5f}, {0.8f, 1.2f}, kFoliage},
    {PeakIslandModel, 7, {15, 30}, {-9, 0}, {1.2f, 2}, kFoliage},
    {CloudModel, 13, {3, 22}, {-17, -10}, {1.2f, 2.2f}, kWhite, false},
    {CloudModel, 7, {11, 34}, {9, 22}, {1, 2}, kWhite, false},
    {BalloonModel, 5, {8, 17}, {3, 11}, {0.9f, 1.3f}, Palette::kRainbow},
};

/// Numbers from 0 to 1 that never bunch up, and leave the game's generator alone.
float Spread(int index, float irrational) {
    return glm::fract(static_cast<float>(index) * irrational);
}

void Strew(SceneObject& belt, const Scatter& scatter, int first) {
    for (int i = 0; i < scatter.count; ++i) {
        const int index = first + i;
        const auto within = [index](Vec2 range, float step) { return Lerp(range.x, range.y, Spread(index, step)); };
        const float along = (static_cast<float>(i) + Spread(index, 0.414f)) / static_cast<float>(scatter.count);
        const Vec3 position(along * kBeltLength - kBehind, within(scatter.height, 0.755f),
                            within(scatter.sideways, 0.618f) * (index % 2 ? 1.0f : -1.0f));
        const Surface surface{.color = scatter.colors[index / 2 % scatter.colors.size()], .lit = scatter.isLit};
        Transform& piece = AddShape(belt, "Piece", scatter.model, position, surface).GetTransform();
        piece.SetLocalScale(Vec3(within(scatter.scale, 0.57f)));
        piece.SetLocalEulerAngles({0, within({-50, 50}, 0.303f), 0});
    }
}

}  // namespace

void BuildScenery(int level, Transform& viewer) {
    const std::size_t look = (static_cast<std::size_t>(level) - 1) % kSkies.size();
    SceneObject& scenery = SceneObject::Create("Scenery");
    auto& environment = scenery.AddComponent<Environment>();
    environment.sky = kSkies[look];
    environment.fog = kFog;
    // From behind the camera, so that the sides of the stack that it sees are the bright ones.
    environment.light = {.direction = {1, -0.9f, 0.25f},
                         .sun = {0.33f, 0.31f, 0.26f},
                         .fromAbove = {0.77f, 0.78f, 0.82f},
                         .fromBelow = {0.72f, 0.69f, 0.75f}};

    scenery.AddComponent<SceneryBelt>().viewer = viewer;
    int first = static_cast<int>(look) * 17;
    for (const Scatter& scatter : kScatters) {
        Strew(scenery, scatter, first);
        first += scatter.count;
    }
}

}  // namespace Content
