#pragma once

#include <memory>

#include "engine/render/Display.h"

struct SDL_Window;

namespace Engine::Gl {

/// An OpenGL ES 3 context, current from its making to its end. Both constructors throw `DisplayError`.
class Context {
public:
    /// Needs no display.
    Context();
    /// In a window on the desktop.
    explicit Context(const Display::Options& options);

    SDL_Window* Window() const { return window_.get(); }

private:
    /// Holds SDL's video subsystem.
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Create(const char* title, int width, int height, unsigned flags);

    Video video_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<void> context_;
};

}  // namespace Engine::Gl
