/*
 * Walks the canvases, lets their elements draw into quad lists and has one painter put those on
 * the device. The screen's list is filled by GatherScreen and waits for DrawScreen, while
 * DrawWorld fills and paints its own list within one call for each view. Both take their glyphs
 * from the painter's atlas.
 */
#include "engine/canvas/drawing/CanvasDrawing.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/drawing/Brush.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/input/Screen.h"
#include "engine/render/CanvasHooks.h"

namespace Engine {
namespace {

/// Less than this changes no pixel.
constexpr float kFaintest = 0.5f / 255;

class CanvasDrawing {
public:
    bool GatherScreen() {
        screenList_.Reset(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -1e4f, 1e4f), Screen::Size());
        for (const Canvas* canvas : RunState<CanvasSystem>().ScreenRoots()) Gather(*canvas, 1, screenList_);
        return screenList_.CoversScreen();
    }

    /// The last of a frame, so that the atlas may start again only once nothing gathered waits for its glyphs.
    void DrawScreen(Gl::Device& device) {
        painter_.Paint(device, screenList_);
        painter_.Atlas().MakeRoom();
    }

    void DrawWorld(Gl::Device& device, const WorldView& view) {
        inView_.clear();
        for (const Canvas* canvas : RunState<CanvasSystem>().Canvases()) {
            if (canvas->mode != CanvasMode::World) continue;
            const RectTransform& rect = canvas->GetRectTransform();
            const Rect local = rect.LocalRect();
            const Vec3 center = rect.TransformPoint(Vec3(local.Center(), 0));
            // A sphere with half the scaled diagonal as its radius covers the rectangle however it
            // is turned: 300 by 400 at scale 1 gives 250.
            if (view.Sees(center, glm::length(local.size * Vec2(rect.Scale())) / 2) && canvas->IsRoot()) {
                inView_.push_back({canvas, glm::distance(center, view.eye)});
            }
        }
        // Lower orders come first and, within one order, the farther canvas, so that nearer ones
        // blend over it. Distances 5 and 9 in order 0 and 20 in order 1 are drawn as 9, 5, 20.
        std::ranges::sort(inView_, {},
                          [](const Seen& seen) { return std::pair(seen.canvas->sortingOrder, -seen.distance); });

        worldList_.Reset(view.viewProjection, Screen::Size());
        for (const auto& [canvas, distance] : inView_) {
            // Canvases fade with the fog: when it runs from 10 to 50, one at distance 40 keeps an
            // opacity of 0.25.
            Gather(*canvas, 1 - InverseLerp(view.fog.start, view.fog.end, distance), worldList_);
        }
        painter_.Paint(device, worldList_);
    }

private:
    struct Seen {
        const Canvas* canvas;
        float distance;
    };

    void Gather(const Canvas& canvas, float opacity, QuadList& list) {
        InheritedLook start;
        start.tint.a = opacity;
        WalkCanvas(
            canvas.Owner(), start, [](const InheritedLook& look) { return look.tint.a > kFaintest; },
            [&](CanvasElement& element, const InheritedLook& look) {
                // The brush keeps references to the list, the atlas and this look, so an element
                // must not hold on to it after Draw.
                Brush brush(list, painter_.Atlas(), element.GetTransform().Matrix(), look);
                element.Draw(brush);
            });
    }

    CanvasPainter painter_;
    QuadList screenList_;
    QuadList worldList_;
    std::vector<Seen> inView_;
};

}  // namespace

void ConnectCanvasDrawing() {
    auto& hooks = RunState<CanvasHooks>();
    // The three hooks must reach the same object, as DrawScreen paints the list that GatherScreen
    // left in it.
    hooks.gatherScreen = [](Gl::Device& device) { return device.Own<CanvasDrawing>().GatherScreen(); };
    hooks.drawScreen = [](Gl::Device& device) { device.Own<CanvasDrawing>().DrawScreen(device); };
    hooks.drawWorld = [](Gl::Device& device, const WorldView& view) {
        device.Own<CanvasDrawing>().DrawWorld(device, view);
    };
}

}  // namespace Engine
