#pragma once

#include <memory>

#include "engine/net/HttpTransport.h"

/// The app's web requests. Main thread only.
namespace Engine::Http {

/// Replaces the transport, which is the real network until this is called. Call it before any request.
void SetTransport(std::shared_ptr<HttpTransport> transport);

/// The callbacks run on the main thread in a later frame: `onProgress` at most once a frame, then `onDone` once,
/// whatever went wrong. Neither runs after shut-down; bind those that may outlive their object.
void Send(HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress = {});

}  // namespace Engine::Http
