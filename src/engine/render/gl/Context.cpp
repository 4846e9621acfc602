#include "engine/render/gl/Context.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

namespace Engine::Gl {
namespace {

/// Leaves room for a title bar.
constexpr double kShareOfDesktop = 0.92;
constexpr const char* kNoDisplay = "There is no display to open a window on";

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Asked before SDL tries its drivers, some of which print their own complaints.
bool IsDisplayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// With no display to reach, SDL falls back to a driver whose windows nobody sees.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

double ScaleToFitDesktop(int width, int height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || SDL_RectEmpty(&desktop)) return 1;
    return std::min({1.0, kShareOfDesktop * desktop.w / width, kShareOfDesktop * desktop.h / height});
}

/// The software renderer allocates and frees megabytes in every frame. By default the allocator would hand them back to
/// the system each time, and faulting them in again nearly doubles the cost of a frame.
void KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

/// While it lives, a segmentation fault ends the program with one line. The GLX driver has one when its X server goes
/// away as it loads, and gives no error to catch. Keep our own code out of its reach, so that it hides no fault of
/// ours.
class DriverCrashGuard {
public:
    DriverCrashGuard() {
        struct sigaction action {};
        action.sa_handler = Exit;
        sigaction(SIGSEGV, &action, &previous_);
    }
    ~DriverCrashGuard() { sigaction(SIGSEGV, &previous_, nullptr); }
    DriverCrashGuard(const DriverCrashGuard&) = delete;
    DriverCrashGuard& operator=(const DriverCrashGuard&) = delete;

private:
    static void Exit(int) {
        constexpr std::string_view kLine = "The graphics driver crashed as the window opened: is the display gone?\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, kLine.data(), kLine.size());
        std::_Exit(EXIT_FAILURE);
    }

    struct sigaction previous_ {};
};

}  // namespace

Context::Video::Video(bool offScreen) {
    if (!offScreen && !IsDisplayNamed()) throw DisplayError(kNoDisplay);
    // With a window, SIGINT and SIGTERM arrive as its quit event. Without one nobody reads events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail(kNoDisplay);
}

Context::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Context::Context() : video_(true) {
    Create("", 1, 1, SDL_WINDOW_HIDDEN);
}

Context::Context(const Display::Options& options) : video_(false) {
    if (FellBackToNoDisplay()) throw DisplayError(kNoDisplay);
    const double scale = ScaleToFitDesktop(options.width, options.height);
    const auto side = [scale](int wanted) {
        return std::max(static_cast<int>(wanted * scale), Display::kSmallestSide);
    };
    const DriverCrashGuard guard;
    Create(options.title.c_str(), side(options.width), side(options.height),
           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(Window(), Display::kSmallestSide, Display::kSmallestSide);
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Context::Create(const char* title, int width, int height, unsigned flags) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The world is drawn into a target of its own, which has the depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("OpenGL ES 3 is not available");
    window_.reset(window, SDL_DestroyWindow);

    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    context_.reset(context, SDL_GL_DeleteContext);
}

}  // namespace Engine::Gl
