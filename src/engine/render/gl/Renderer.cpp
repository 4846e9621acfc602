/*
 * Draws a frame in layers: the world with the chosen edge smoothing, then the vignette, the canvas
 * and the overlay meshes. The window and the off-screen path share `Draw` and differ in the
 * framebuffer they pass, where 0 is the window. `Gather` fills one queue a frame, which all the
 * mesh passes then read. Where the destination cannot take the world directly, it is drawn into
 * `world_` or `multisampled_` first and brought over from there.
 */
#include "engine/render/gl/Renderer.h"

#include <optional>

#include "base/text/Strings.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasHooks.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Roster.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Guarded.h"

namespace Engine::Gl {
namespace {

using Pass = MeshQueue::Pass;

/// Every OpenGL ES 3 driver offers this many.
constexpr int kSamples = 4;

// Looks for Mesa's software rasterisers by name. With no name to read, the driver counts as
// hardware.
bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

// Resolves the samples if `from` has several, which requires rectangles of equal size. It leaves
// `from` bound for reading, so callers bind their framebuffer again.
void Copy(const Target& from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const int width = Screen::Width();
    const int height = Screen::Height();
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Renderer::Renderer() {
    SetSmoothing(IsSoftware() ? EdgeSmoothing::Filter : EdgeSmoothing::Multisample);
}

void Renderer::SetSmoothing(EdgeSmoothing smoothing) {
    smoothing_ = smoothing;
    // The filter lays the vignette over the world in its own pass.
    if (smoothing_ != EdgeSmoothing::Filter) passes_.PrepareVignette();
}

FrameStats Renderer::DrawToWindow() {
    return Draw(0);
}

FrameStats Renderer::DrawOffScreen() {
    // Only the world needs depth, and it has a target of its own unless it is drawn straight in.
    offScreen_.Bind(Screen::Width(), Screen::Height(), 0, smoothing_ == EdgeSmoothing::None);
    const FrameStats stats = Draw(offScreen_.Id());
    // Waits until the picture is complete before handing back the counts.
    glFinish();
    return stats;
}

FrameStats Renderer::Draw(GLuint framebuffer) {
    device_.BeginFrame();
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // A scissor left on would also clip the clears and copies of this frame.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glActiveTexture(GL_TEXTURE0);

    const CanvasHooks& hooks = RunState<CanvasHooks>();
    // Stays false without a hook, so the world is drawn.
    bool isCovered = false;
    if (hooks.gatherScreen) Guarded(typeid(CanvasHooks), [&] { isCovered = hooks.gatherScreen(device_); });
    // The first frame's programs are all built by now, and the driver's compiling for the first draws will need room.
    Program::ReleaseCompiler();

    std::optional<WorldView> view;
    if (const Camera* camera = Roster<Camera>::Current()) {
        const Environment* environment = Roster<Environment>::Current();
        view.emplace(environment ? camera->View(environment->sky, environment->fog) : camera->View());
        // Needed even when the screen covers the world, because the overlay pass and the instance
        // count below read this queue.
        Gather(*view, environment ? environment->light : Light());
    }
    const auto* volume = Roster<PostProcessVolume>::Current();
    const Vignette vignette = volume ? volume->vignette : Vignette();
    // Under a screen that hides it all, the world would cost the most and show nothing.
    if (view && !isCovered) {
        DrawSmoothedWorld(*view, framebuffer, vignette);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The world's passes leave depth testing and blending as they last needed them, so both are
    // set anew for the flat layers.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The filter laid the vignette over the world.
    const bool isFiltered = view && smoothing_ == EdgeSmoothing::Filter;
    // Without a camera the filter has not run, so the vignette is drawn here in that mode too.
    if (!isCovered && !isFiltered) passes_.DrawVignette(device_, vignette);
    if (hooks.drawScreen) Guarded(typeid(CanvasHooks), [&] { hooks.drawScreen(device_); });
    // Comes last, with no depth test, so these meshes lie over the canvas.
    if (view && !Application::IsPaused()) meshes_.Draw(device_, queue_, Pass::Overlay);

    // With no camera the queue still holds an earlier frame's instances, so zero is reported in
    // their place.
    return {device_.DrawCalls(), device_.Triangles(), view ? static_cast<int>(queue_.Instances().size()) : 0};
}

void Renderer::Gather(const WorldView& view, const Light& light) {
    queue_.Begin(view);
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::Members()) renderer->Submit(queue_);
    for (const ParticleSystem* system : Roster<ParticleSystem>::Members()) system->Submit(queue_);
    queue_.End();
    // Uploads the instances, so it has to wait until the queue has ended.
    meshes_.Prepare(queue_, light);
}

void Renderer::DrawSmoothedWorld(const WorldView& view, GLuint framebuffer, const Vignette& vignette) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    switch (smoothing_) {
        case EdgeSmoothing::None:
            // `DrawOffScreen` gives its target depth in this mode, so the world can go straight
            // in.
            if (framebuffer != 0) {
                glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
                DrawWorld(view);
                break;
            }
            // The window has no depth buffer.
            world_.Bind(width, height, 0, true);
            DrawWorld(view);
            Copy(world_, framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            break;
        case EdgeSmoothing::Filter:
            world_.Bind(width, height, 0, true);
            DrawWorld(view);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            // `DrawWorld` leaves both on, and the filter's output must replace what the
            // framebuffer holds.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, world_.TextureId());
            passes_.DrawFiltered(device_, Screen::Size(), vignette);
            break;
        case EdgeSmoothing::Multisample:
            // The order matters: `DrawWorld` draws into the target bound last, which must be the
            // multisampled one.
            world_.Bind(width, height, 0, false);
            multisampled_.Bind(width, height, kSamples, true);
            DrawWorld(view);
            // Samples resolve only into their own format, which a window's need not be.
            Copy(multisampled_, world_.Id());
            Copy(world_, framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            break;
    }
}

void Renderer::DrawWorld(const WorldView& view) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing depth obeys this mask, which the previous frame left off, so it must be on before
    // the clear.
    glDepthMask(GL_TRUE);
    glClearColor(view.sky.horizon.r, view.sky.horizon.g, view.sky.horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshes_.Draw(device_, queue_, Pass::Opaque);

    // From here depth is tested but not written: opaque meshes hide transparent ones and
    // particles, which do not cut holes in one another.
    glDepthMask(GL_FALSE);
    passes_.DrawSky(device_, view);

    // `MeshPainter` sets its own blend factors and ends with the premultiplied ones, which the
    // canvas hook then finds in place.
    glEnable(GL_BLEND);
    meshes_.Draw(device_, queue_, Pass::Transparent);
    if (const auto& draw = RunState<CanvasHooks>().drawWorld)
        Guarded(typeid(CanvasHooks), [&] { draw(device_, view); });
    meshes_.Draw(device_, queue_, Pass::Particles);
}

}  // namespace Engine::Gl
