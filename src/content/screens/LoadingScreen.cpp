/*
 * Draws the loading scene and attaches the SceneLoader that works its row of dots. The pieces are
 * added from back to front: sky, clouds, logo, glow, then the swaying blocks.
 */
#include "content/screens/LoadingScreen.h"

#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "engine/canvas/Canvas.h"
#include "game/loading/SceneLoader.h"
#include "game/widgets/EasyMove.h"

namespace Content {

using namespace Style;

namespace {

void AddCloud(Node parent, Vec2 position, float size) {
    Image& cloud = AddIcon(parent, "cloud", At(Alignment::Center, position, Vec2(size)), kPaper.WithAlpha(0.22f));
    auto& drift = cloud.Owner().AddComponent<EasyMove>();
    drift.EndOffsetX = 2000;
    // Larger clouds drift faster and so seem nearer: 85 for a size of 340, 55 for 220.
    drift.Speed = size / 4;
}

void AddDots(Node parent, SceneLoader& loader) {
    RectTransform& row = AddRow(parent, At(Alignment::Center, {0, -520}, {800, 44}), 18);
    // The sockets stay in view and the loader gets the dots, from left to right. Each dot pops in
    // when it is enabled. Ten of 44 with gaps of 18 take 602 of the row's 800.
    for (int i = 0; i < 10; ++i) {
        Image& socket = AddBox(row, kInk.WithAlpha(0.4f), Shape::kRound, Wide(44));
        Image& dot = AddBox(socket, kGold, Shape::kRound);
        AddPopIn(dot);
        loader.loadingPoints.emplace_back(dot.Owner());
    }
}

}  // namespace

Image& AddBackdrop(Node parent) {
    // Reaches 4 units past every edge, so that no gap shows along the border.
    Image& sky = AddBox(parent, kPaper, 0, Fill(Margins::All(-4)));
    sky.shape.topTint = Color::Hex(0x4DB8FF);
    sky.shape.bottomTint = kViolet;
    // Takes the taps that hit nothing above it.
    sky.raycastTarget = true;
    return sky;
}

void BuildLoadingScreen() {
    Canvas& canvas = Canvas::Create("LoadingScreen");
    AddBackdrop(canvas);
    AddCloud(canvas, {-400, 720}, 340);
    AddCloud(canvas, {330, 560}, 240);
    AddCloud(canvas, {-440, -260}, 220);
    AddCloud(canvas, {340, -760}, 380);
    AddLogo(canvas, At(Alignment::Center, {0, 330}, {760, 280}));
    AddGlow(canvas, kPaper.WithAlpha(0.6f), At(Alignment::Center, {0, -120}, {760, 760}));
    AddSway(AddIcon(canvas, "blocks", At(Alignment::Center, {0, -130}, {380, 380})), {0, 26}, 0.35f);
    AddDots(canvas, canvas.Owner().AddComponent<SceneLoader>());
}

}  // namespace Content
