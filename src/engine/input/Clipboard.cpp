/*
 * Keeps one clipboard per run and routes it to the connected source, or else to a private text.
 */
#include "engine/input/Clipboard.h"

#include "engine/runtime/RunState.h"

namespace Engine::Clipboard {
namespace {

struct State {
    Source source;
    std::string text;
};

}  // namespace

std::string Text() {
    const State& state = RunState<State>();
    return state.source.read ? state.source.read() : state.text;
}

void SetText(const std::string& text) {
    State& state = RunState<State>();
    // Text written to the source is not copied into the private one.
    if (state.source.write) {
        state.source.write(text);
    } else {
        state.text = text;
    }
}

void Connect(Source source) {
    RunState<State>().source = std::move(source);
}

}  // namespace Engine::Clipboard
