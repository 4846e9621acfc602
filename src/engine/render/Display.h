#pragma once

#include <string>

#include "base/errors/Error.h"
#include "engine/Engine.h"

namespace Engine {

/// There is no display, or no OpenGL ES 3. The message is one line, fit for the player.
struct DisplayError : ErrorKind<DisplayError> {
    using ErrorKind::ErrorKind;
};

/// The desktop window. The engine runs just as well without one.
namespace Display {

inline constexpr int kSmallestSide = 120;
inline constexpr int kLargestSide = 4096;

struct Options {
    std::string title;
    /// In the desktop's points. A window that would not fit is made smaller in the same proportions.
    int width = 540;
    int height = 960;
};

/// From now to the end of the run every frame is shown, and the window feeds `Input`, `Screen`, `Clipboard` and the
/// `Application`'s pause, focus and quit; SIGINT and SIGTERM are a quit too. Throws `DisplayError`.
void Open(const Options& options);

/// Hands an address to the desktop, whatever its scheme: the caller decides what may be opened. False when it fails,
/// and always without a window.
bool OpenUrl(const std::string& url);

}  // namespace Display
}  // namespace Engine
