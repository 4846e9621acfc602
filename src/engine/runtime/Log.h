#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

/// The engine's log. Any thread may write. Lines may hold rich-text tags: a terminal renders them, a file gets none.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string text;
};

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

/// Writes "<error class>: <message>", followed by " (in <source>)" when a source is given.
void Exception(const std::exception& error, std::string_view source = {});

/// While it lives, entries go to `sink` instead of the terminal or an older redirect. The sink is called under a lock.
class Redirect {
public:
    explicit Redirect(std::function<void(const Entry&)> sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    std::function<void(const Entry&)> previous_;
};

/// The entry as the terminal shows it: with escape codes in place of its tags when `styled`, else without either.
std::string Render(const Entry& entry, bool styled);

}  // namespace Engine::Log
