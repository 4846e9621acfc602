#pragma once

#include <functional>

#include "engine/net/HttpMessages.h"

namespace Engine {

using HttpDoneCallback = std::function<void(HttpResponse)>;
using HttpProgressCallback = std::function<void(HttpProgress)>;

/// What carries requests. It is called from one thread and never blocks it; its callbacks may come on any thread.
/// Destroying it cancels what is under way, and no callback comes after that.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// `onDone` is called once, whatever goes wrong. `onProgress` may be empty, and is never called after `onDone`.
    virtual void Send(HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress) = 0;

    /// Called once a frame, for a transport that has no thread of its own.
    virtual void Update() {}
};

}  // namespace Engine
