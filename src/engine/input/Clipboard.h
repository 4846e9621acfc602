#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

/// The desktop's clipboard while there is a window; otherwise a private one that lasts for the run.
namespace Engine::Clipboard {

std::string Text();
void SetText(const std::string& text);

struct Source {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};

/// For the window. An empty source goes back to the private clipboard.
void Connect(Source source);

}  // namespace Engine::Clipboard
