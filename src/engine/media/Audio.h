#pragma once

#include "base/events/Event.h"
#include "engine/media/Playback.h"

/// The run's sound. It is silent until a device is opened, and behaves the same either way: nothing that the app can
/// see depends on the device. Sounds hold while the app is paused. Main thread only.
namespace Engine::Audio {

/// Opens the default sound device for the rest of the run. When there is none, logs one warning and stays silent.
void OpenDevice();

/// Raised for every sound that a source starts, heard or not.
Event<Playback>& Played();

}  // namespace Engine::Audio
