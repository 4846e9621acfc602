/*
 * Draws small scenes and checks single pixels of the picture or the counts that drawing returns.
 * Each test places boxes or particles before a camera at the origin, and the fixture asks that
 * camera where a world point lands before reading the pixel there. Expected colours are worked out
 * by hand from surface, light, fog and blending, on a sky that starts out black so that it adds
 * nothing.
 */
#include <limits>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Frame.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace Engine {
namespace {

using Testing::LooksLike;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// A camera at the origin that looks along +z into a black sky.
class FrameTest : public Testing::EngineTest {
protected:
    FrameTest() {
        // Member initialisers run before this body, so the environment already exists when its sky
        // is set here.
        Screen::SetSize(100, 200);
        environment.sky = {Color::Black(), Color::Black(), Color::Black()};
    }

    MeshRenderer& AddBox(Vec3 position, const Surface& surface) {
        SceneObject& object = SceneObject::Create("Box");
        object.GetTransform().SetPosition(position);
        return MeshRenderer::AddTo(object, box, Material::Create(surface));
    }

    // Screen points count y from the bottom and bitmap rows from the top, hence the subtraction.
    // Each call captures a new picture, so changes made since the last call show.
    Color SeenAt(Vec3 point) {
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        return CaptureFrame().At(onScreen.x, Screen::Height() - onScreen.y);
    }

    // The camera must stay declared before the environment, which is added to the camera's object
    // while the members are initialised in order.
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Environment& environment = camera.Owner().AddComponent<Environment>();
    std::shared_ptr<Mesh> box = MeshBuilder().Box(Vec3(1)).Build();
};

TEST_F(FrameTest, ThingsShowWhereTheCameraSaysInTheirOwnColours) {
    // A quarter turn about y makes the camera look along +x with -z to its right, so (10, 2, -2)
    // lies to the upper right.
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    const Vec3 upperRight{10, 2, -2};
    const Vec3 lowerLeft{10, -2, 2};
    MeshRenderer& original = AddBox(upperRight, {.color = kRed, .lit = false});
    // The copy gets its own colour while the original must stay red, so the override may not reach
    // whatever the two share.
    Instantiate(original, lowerLeft, Quat()).SetColor("_BaseColor", kGreen);
    // Scaling the point by 1.2 about the camera's place at the origin gives (12, 2.4, -2.4) on the
    // same line of sight. The blue box is thus hidden until the red one is switched off.
    AddBox(upperRight * 1.2f, {.color = kBlue, .lit = false});

    EXPECT_GT(camera.WorldToScreenPoint(upperRight).x, 50);
    EXPECT_GT(camera.WorldToScreenPoint(upperRight).y, 100);
    for (const auto smoothing : {EdgeSmoothing::None, EdgeSmoothing::Filter, EdgeSmoothing::Multisample}) {
        SetEdgeSmoothing(smoothing);
        EXPECT_TRUE(LooksLike(SeenAt(upperRight), kRed));
        EXPECT_TRUE(LooksLike(SeenAt(lowerLeft), kGreen));
    }
    original.Owner().SetActive(false);
    EXPECT_TRUE(LooksLike(SeenAt(upperRight), kBlue));
}

TEST_F(FrameTest, TheSunLightsWhatFacesItAndFogLeavesOnlySky) {
    environment.light = {.direction = -kUp, .sun = kRed, .fromAbove = kBlue, .fromBelow = kBlue};
    AddBox({0, -2, 4}, {});
    // The top face looks straight at the sun and takes its red in full, plus the blue from above:
    // (1, 0, 1). The front face is side-on to the sun, so hardly any red may show there.
    EXPECT_TRUE(LooksLike(SeenAt({0, -1.5f, 4}), {1, 0, 1}));
    EXPECT_LT(SeenAt({0, -2, 3.5f}).r, 0.3f);

    environment.sky = {kRed, Color::Black(), kGreen};
    const Vec3 place{0, 4, 10};
    const Color sky = SeenAt(place);
    EXPECT_GT(sky.r, 0.5f);
    AddBox(place, {});
    environment.fog = {1, 10.5f};
    // Two instances prove that the far box is drawn and not left out, so its matching the sky is
    // the work of the fog.
    EXPECT_EQ(DrawFrame().instances, 2);
    EXPECT_TRUE(LooksLike(SeenAt(place), sky));
}

TEST_F(FrameTest, TransparentThingsBlendFromFarToNear) {
    // The nearest box is added first, so drawing in order of creation would give a different
    // colour. From far to near, green over blue is (0, 0.5, 0.5), and red over that is (0.5, 0.25,
    // 0.25). The box at 11 lies behind the opaque blue one and must not show.
    AddBox({0, 0, 5}, {.color = kRed.WithAlpha(0.5f), .lit = false, .blend = Blend::Transparent});
    AddBox({0, 0, 7}, {.color = kGreen.WithAlpha(0.5f), .lit = false, .blend = Blend::Transparent});
    AddBox({0, 0, 9}, {.color = kBlue, .lit = false});
    AddBox({0, 0, 11}, {.lit = false, .blend = Blend::Transparent});
    EXPECT_TRUE(LooksLike(SeenAt({0, 0, 5}), {0.5f, 0.25f, 0.25f}));
}

TEST_F(FrameTest, BoxesOfMixedColoursShareACallAndTheUnseenAreLeftOut) {
    // Integer division puts ten boxes at each depth from 20 to 79, with y from -5 to 4. The
    // colours all differ, as 599 * 7919 is still below 0x1000000, so sharing calls cannot rest on
    // equal colours.
    for (int i = 0; i < 600; ++i) AddBox({0, i % 10 - 5, 20 + i / 10}, {.color = Color::Hex(i * 7919)});
    // One box is behind the camera, one far to the side and one far ahead. The count of 600 below
    // shows that none of them is drawn.
    for (const Vec3& unseen : {Vec3(0, 0, -5), Vec3(30, 0, 20), Vec3(0, 0, 200)}) AddBox(unseen, {});
    const FrameStats stats = DrawFrame();
    EXPECT_EQ(stats.instances, 600);
    EXPECT_LE(stats.drawCalls, 3);
}

TEST_F(FrameTest, TheDistantMeshTakesOverFarAway) {
    MeshRenderer& renderer = AddBox({0, 0, 5}, {});
    renderer.mesh = MeshBuilder().RoundedBox(Vec3(1), 0.1f).Build();
    renderer.distantMesh = box;
    const int near = DrawFrame().triangles;
    renderer.distantFrom = 4;
    // The rounded box has 12 triangles on its faces, 2 for each of 12 edges and 1 for each of 8
    // corners, 44 in all, against 12 for the plain box. With the switch at 4, the box at 5 falls
    // by 32.
    EXPECT_EQ(near - DrawFrame().triangles, 44 - 12);
}

TEST_F(FrameTest, FlatParticlesFaceTheCameraAndTheVignetteTintsOnlyTheRim) {
    camera.GetTransform().SetEulerAngles({0, 180, 0});
    auto& effect = SceneObject::Create("Effect").AddComponent<ParticleSystem>();
    effect.GetTransform().SetPosition({0, 0, -2});
    effect.mesh = MeshBuilder().Disc(1).Build();
    effect.material = Material::Create({.lit = false, .blend = Blend::Transparent});
    effect.startColor = kGreen;
    effect.faceCamera = true;
    effect.burst = 1;
    effect.Play();
    camera.Owner().AddComponent<PostProcessVolume>().vignette = {0.3f, kRed};

    for (const auto smoothing : {EdgeSmoothing::None, EdgeSmoothing::Filter, EdgeSmoothing::Multisample}) {
        SetEdgeSmoothing(smoothing);
        const Bitmap picture = CaptureFrame();
        // (50, 100) is the middle of the 100 by 200 picture, where the vignette must leave the
        // particle's green alone. The corner at (0, 0) must be mostly red.
        EXPECT_TRUE(LooksLike(picture.At(50, 100), kGreen));
        EXPECT_GT(picture.At(0, 0).r, 0.5f);
        EXPECT_LT(picture.At(0, 0).g, 0.1f);
    }
}

TEST_F(FrameTest, NonsenseDoesNotBringAFrameDown) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AddBox({0, 0, 5}, {.color = kRed, .lit = false});
    // The three odd objects stand at depth 2, in front of the red box at 5, so drawing them over
    // the middle would spoil the red expected below.
    AddBox({nan, 0, 2}, {});
    AddBox({0, 0, 2}, {}).GetTransform().SetLocalScale({1, INFINITY, 1});
    AddBox({0, 0, 2}, {}).mesh = nullptr;
    EXPECT_TRUE(LooksLike(SeenAt({0, 0, 5}), kRed));

    // A picture asked for at size zero comes out one pixel wide.
    EXPECT_EQ(Testing::Screenshot(*this, 0, 0).Width(), 1);
    camera.GetTransform().SetPosition(Vec3(nan));
    // With a camera at no real place nothing counts as seen, not even the red box.
    EXPECT_EQ(DrawFrame().instances, 0);
    camera.SetEnabled(false);
    EXPECT_EQ(CaptureFrame().At(0, 0), Color::Black());
}

}  // namespace
}  // namespace Engine
