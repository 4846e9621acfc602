/*
 * Owns the run's OpenGL context, its renderer and the optional window, and carries the window's
 * events to the input and the application. `Open` makes the window and has the input system call
 * `Poll`, while `OnDraw` shows each frame. Drawing on request goes through `Renderer`, which makes
 * a context and a renderer when there are none yet, so it does not depend on `Open`.
 */
#include "engine/render/Display.h"

#include <optional>

#include <SDL.h>

#include "engine/input/DesktopInput.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Frame.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/RunState.h"

namespace Engine {
namespace {

constexpr int kMinimisedFrameMilliseconds = 250;

/// The run's one context, and the window when it has one.
class DisplaySystem final : public Subsystem {
public:
    bool HasWindow() const { return input_.has_value(); }

    void Open(const Display::Options& options) {
        // The old input and renderer go before the context they were made with. `input_` is made
        // last, so `HasWindow` is true only once the steps before it have succeeded.
        input_.reset();
        renderer_.reset();
        context_.emplace(options);
        renderer_.emplace();
        input_.emplace();
        Measure();
        RunState<InputSystem>().SetSource([this] { Poll(); });
    }

    Gl::Renderer& Renderer() {
        if (!context_) context_.emplace();
        if (!renderer_) renderer_.emplace();
        return *renderer_;
    }

    void OnDraw() override {
        if (!HasWindow() || minimised_) return;
        renderer_->DrawToWindow();
        SDL_GL_SwapWindow(context_->Window());
        input_->Shown();
    }

private:
    void Poll() {
        // The source stays set if a second `Open` throws, and then there is no window to poll.
        if (!HasWindow()) return;
        // Slows the loop to about four turns a second while nothing is shown. Given null, SDL
        // leaves the event in the queue for the loop below.
        if (minimised_) SDL_WaitEventTimeout(nullptr, kMinimisedFrameMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                Application::Quit();
            } else if (event.type == SDL_WINDOWEVENT) {
                HandleWindowEvent(event.window.event);
            } else {
                input_->Translate(event);
            }
        }
        // Measured anew in each poll, so a resize needs no case among the window events.
        Measure();

        const bool maySleep = Application::SleepTimeout() != Application::kNeverSleep || minimised_;
        maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }

    void HandleWindowEvent(int kind) {
        switch (kind) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return SetMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
            // Keys let go while another window has the focus are not reported here, so `input_`
            // hears of the loss first.
            case SDL_WINDOWEVENT_FOCUS_LOST: input_->LetGo(); return Application::SetFocused(false);
        }
    }

    void SetMinimised(bool minimised) {
        minimised_ = minimised;
        Application::SetPaused(Application::PauseReason::Minimised, minimised);
    }

    void Measure() {
        int points = 0;
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(context_->Window(), &points, nullptr);
        SDL_GL_GetDrawableSize(context_->Window(), &width, &height);
        // A size of zero keeps the last good one, and would otherwise be divided by. A drawable
        // 1080 wide over 540 points has a density of 2.
        if (points <= 0 || width <= 0 || height <= 0) return;
        Screen::SetSize(width, height);
        Screen::SetDensity(static_cast<float>(width) / points);
    }

    std::optional<Gl::Context> context_;
    std::optional<Gl::Renderer> renderer_;
    std::optional<DesktopInput> input_;
    bool minimised_ = false;
};

}  // namespace

void Display::Open(const Options& options) {
    RunState<DisplaySystem>().Open(options);
}

bool Display::OpenUrl(const std::string& url) {
    return RunState<DisplaySystem>().HasWindow() && SDL_OpenURL(url.c_str()) == 0;
}

FrameStats DrawFrame() {
    return RunState<DisplaySystem>().Renderer().DrawOffScreen();
}

Bitmap CaptureFrame() {
    // `ReadOffScreen` takes the pixels this leaves behind, so it has to come first.
    DrawFrame();
    return RunState<DisplaySystem>().Renderer().ReadOffScreen();
}

void SetEdgeSmoothing(EdgeSmoothing smoothing) {
    RunState<DisplaySystem>().Renderer().SetSmoothing(smoothing);
}

}  // namespace Engine
