/*
 * Puts a speaker into the run's shared audio state and ties it to the application's pause, while
 * the event for started sounds lives beside it and needs no speaker.
 */
#include "engine/media/Audio.h"

#include "base/errors/Error.h"
#include "engine/media/AudioState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"

namespace Engine::Audio {

void OpenDevice() {
    auto& state = RunState<AudioState>();
    if (state.speaker) return;
    try {
        state.speaker.emplace();
    } catch (const IoError& error) {
        // The failed emplace leaves `speaker` empty, which sources check before they play.
        return Log::Warning("No sound device, so the game is silent: " + error.Message());
    }
    state.speaker->SetPaused(Application::IsPaused());
    Application::PauseChanged().Add(&state, [&state](bool paused) { state.speaker->SetPaused(paused); });
}

Event<Playback>& Played() {
    return RunState<AudioState>().played;
}

}  // namespace Engine::Audio
