#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Transform.h"
#include "support/TestRun.h"

namespace {

using namespace Engine;

/// Boxes of mixed colours on a road, 20 abreast, from just before the camera to far beyond the fog.
void LayOutBoxes(int count, float bevel) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPosition({0, 6, -12});
    eye.GetTransform().SetEulerAngles({15, 0, 0});

    const auto box = MeshBuilder().RoundedBox(Vec3(1), bevel).Build();
    const auto place = [&](Vec3 position, Vec3 size, Color color) {
        SceneObject& object = SceneObject::Create("Box");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(size);
        MeshRenderer::AddTo(object, box).SetColor("_BaseColor", color);
    };
    place({0, -0.3f, 40}, {9, 0.2f, 120}, Color::White());
    for (int i = 0; i < count; ++i) {
        place({(i % 20 - 9.5f) * 0.4f, 0, i / 20 * 1.0f}, Vec3(0.3f), Color::Hex(i * 2654435761u));
    }
}

void DrawFrames(benchmark::State& state) {
    FrameStats stats = DrawFrame();
    for (auto _ : state) stats = DrawFrame();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["in_view"] = stats.instances;
    state.counters["triangles"] = stats.triangles;
}

void Draw600Boxes(benchmark::State& state, EdgeSmoothing smoothing) {
    const Testing::TestRun run;
    LayOutBoxes(600, 0);
    SetEdgeSmoothing(smoothing);
    DrawFrames(state);
}

void Draw600BoxesWithVignette(benchmark::State& state) {
    const Testing::TestRun run;
    LayOutBoxes(600, 0);
    SceneObject::Create("Volume").AddComponent<PostProcessVolume>().vignette.intensity = 0.3f;
    DrawFrames(state);
}

void Draw600BevelledBoxes(benchmark::State& state) {
    const Testing::TestRun run;
    LayOutBoxes(600, 0.1f);
    DrawFrames(state);
}

/// The same boxes are in view at either length: the difference is the price of culling.
void DrawLongRoad(benchmark::State& state) {
    const Testing::TestRun run;
    LayOutBoxes(state.range(0), 0);
    DrawFrames(state);
}

/// Thin slabs, the hardest case: 300 in a tower close to the camera, and 1,200 along the road.
void DrawTowerAndRoad(benchmark::State& state, EdgeSmoothing smoothing) {
    const Testing::TestRun run;
    LayOutBoxes(0, 0);
    const Vec3 size{0.9f, 0.04f, 0.4f};
    const auto bevelled = MeshBuilder().RoundedBox(size, 0.01f).Build();
    const auto plain = MeshBuilder().Box(size).Build();
    const auto place = [&](Vec3 position) {
        SceneObject& object = SceneObject::Create("Slab");
        object.GetTransform().SetPosition(position);
        MeshRenderer::AddTo(object, bevelled).distantMesh = plain;
    };
    for (int i = 0; i < 300; ++i) place({0, 2 + i * 0.02f, -7});
    for (int i = 0; i < 1200; ++i) place({(i % 3 - 1) * 1.1f, 0, i / 3 * 0.2f - 4});
    SetEdgeSmoothing(smoothing);
    DrawFrames(state);
}

/// Of every thread of the process, in milliseconds: the software renderer draws on several.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// The 600 boxes, and a window whose opaque backdrop fills the screen, as the game's full-screen windows do. Frames are
/// drawn in turn with the window shown and hidden; the counter is the processor time of the first over the second.
void DrawUnderFullScreenWindow(benchmark::State& state) {
    const Testing::TestRun run;
    LayOutBoxes(600, 0);
    Canvas& window = Canvas::Create("Window");
    AddElement<Image>(window.GetRectTransform(), "Backdrop").color = Color::Hex(0x23306B);
    AddElement<Image>(window.GetRectTransform(), "Panel").color = Color::White().WithAlpha(0.5f);

    double shown = 0;
    double hidden = 0;
    const auto timed = [](bool isShown, SceneObject& window) {
        window.SetActive(isShown);
        DrawFrame();
        const double start = ProcessorMilliseconds();
        DrawFrame();
        return ProcessorMilliseconds() - start;
    };
    for (auto _ : state) {
        shown += timed(true, window.Owner());
        hidden += timed(false, window.Owner());
    }
    state.counters["shown over hidden"] = shown / hidden;
}

void OnTheWallClock(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Draw600Boxes, unsmoothed, EdgeSmoothing::None)->Apply(OnTheWallClock);
BENCHMARK_CAPTURE(Draw600Boxes, filtered, EdgeSmoothing::Filter)->Apply(OnTheWallClock);
BENCHMARK_CAPTURE(Draw600Boxes, multisampled, EdgeSmoothing::Multisample)->Apply(OnTheWallClock);
BENCHMARK(Draw600BoxesWithVignette)->Apply(OnTheWallClock);
BENCHMARK(Draw600BevelledBoxes)->Apply(OnTheWallClock);
BENCHMARK_CAPTURE(DrawTowerAndRoad, filtered, EdgeSmoothing::Filter)->Apply(OnTheWallClock);
BENCHMARK_CAPTURE(DrawTowerAndRoad, multisampled, EdgeSmoothing::Multisample)->Apply(OnTheWallClock);
BENCHMARK(DrawLongRoad)->Arg(2'000)->Arg(20'000)->Apply(OnTheWallClock);
BENCHMARK(DrawUnderFullScreenWindow)->Apply(OnTheWallClock);

}  // namespace
