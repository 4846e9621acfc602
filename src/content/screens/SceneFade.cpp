/*
 * Builds a canvas with one full backdrop that fades away in 0.3 seconds and fades back in when the
 * "FadeOut" trigger fires. The end of that second clip calls the SwitchPanel on the same object.
 */
#include <memory>

#include "content/screens/Effects.h"
#include "content/screens/LoadingScreen.h"
#include "content/screens/Screens.h"
#include "engine/canvas/Canvas.h"
#include "game/loading/SwitchPanel.h"

namespace Content {

using namespace Style;

namespace {

// The state names speak of the scene, not the panel: "FadeIn" takes the panel's opacity from 1 to
// 0.
AnimationClip OpacityClip(float from, float to) {
    return {.seconds = 0.3f, .tracks = {{.channel = Channel::Opacity, .curve = Curve::Smooth({{0, from}, {1, to}})}}};
}

std::shared_ptr<AnimationGraph> FadeGraph() {
    AnimationState cover{.name = "FadeOut", .clip = OpacityClip(0, 1), .trigger = "FadeOut"};
    // The panel is looked up when the clip ends, so the animator and the SwitchPanel must share
    // one object.
    cover.clip.onEnd = [](SceneObject& panel) { panel.GetComponent<SwitchPanel>()->OnFadeComplete(); };
    auto graph = std::make_shared<AnimationGraph>();
    graph->layers = {{.states = {{.name = "FadeIn", .clip = OpacityClip(1, 0)}, cover}}};
    return graph;
}

}  // namespace

void AddSceneFade() {
    Canvas& canvas = Canvas::Create("SceneFade");
    canvas.sortingOrder = 50;
    SceneObject& panel = AddBackdrop(canvas).Owner();
    // Pointer input passes through the panel even while it is opaque.
    AddFade(panel).blocksRaycasts = false;
    auto& animator = panel.AddComponent<StateAnimator>();
    animator.SetGraph(FadeGraph());
    panel.AddComponent<SwitchPanel>().animator = animator;
}

}  // namespace Content
