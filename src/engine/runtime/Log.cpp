/*
 * Sends each entry to the current sink or, with none set, to stderr as one rendered line. One
 * mutex covers both the choice of sink and the output, so lines from different threads do not mix.
 */
#include "engine/runtime/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "base/types/TypeName.h"

namespace Engine::Log {
namespace {

// Recursive because the sink runs while it is held: a sink that logs takes it again on the same
// thread.
std::recursive_mutex mutex;
std::function<void(const Entry&)> redirected;

struct Tag {
    std::string_view opening;
    std::string_view style;
};

constexpr std::array kTags = {Tag{"<b>", "\x1b[1m"},   Tag{"</b>", "\x1b[22m"}, Tag{"<i>", "\x1b[3m"},
                              Tag{"</i>", "\x1b[23m"}, Tag{"<color=", ""},      Tag{"</color>", ""}};
// Indexed by `Level`, as is `kColors`, so both must keep the order of that enum.
constexpr std::array<std::string_view, 4> kPrefixes = {"", "warning: ", "error: ", "exception: "};
constexpr std::array<std::string_view, 4> kColors = {"", "\x1b[33m", "\x1b[31m", "\x1b[31m"};

const Tag* TagAtStart(std::string_view text) {
    for (const Tag& tag : kTags) {
        // `<color=` is only a beginning, so the closing bracket must exist too; without it the
        // text prints as it stands.
        if (text.starts_with(tag.opening) && text.find('>') != text.npos) return &tag;
    }
    return nullptr;
}

}  // namespace

std::string Render(const Entry& entry, bool styled) {
    const auto level = static_cast<std::size_t>(entry.level);
    std::string line = fmt::format("{}{}", styled ? kColors[level] : "", kPrefixes[level]);
    for (std::string_view rest = entry.text; !rest.empty();) {
        if (const Tag* tag = TagAtStart(rest)) {
            if (styled) line += tag->style;
            // Drops everything through the bracket: "<color=red>Hi</color>" leaves "Hi", styled or
            // not.
            rest.remove_prefix(rest.find('>') + 1);
        } else {
            // Lines quote servers and other players, who must not be able to drive the terminal.
            line += rest.front() == '\x1b' ? '?' : rest.front();
            rest.remove_prefix(1);
        }
    }
    return styled ? line + "\x1b[0m" : line;
}

void Write(Level level, std::string_view text) {
    const Entry entry{level, std::string(text)};
    const std::lock_guard lock(mutex);
    if (redirected) return redirected(entry);
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    std::fputs((Render(entry, terminal) + '\n').c_str(), stderr);
}

void Exception(const std::exception& error, std::string_view source) {
    // `typeid` on the reference gives the class that was thrown, not `std::exception`.
    std::string text = fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what());
    if (!source.empty()) text += fmt::format(" (in {})", source);
    Write(Level::Exception, text);
}

Redirect::Redirect(std::function<void(const Entry&)> sink) {
    const std::lock_guard lock(mutex);
    previous_ = std::exchange(redirected, std::move(sink));
}

Redirect::~Redirect() {
    const std::lock_guard lock(mutex);
    // Redirects must end in reverse order. If an older one ended first, the newer would lose its
    // entries and later put the older sink back.
    redirected = std::move(previous_);
}

}  // namespace Engine::Log
