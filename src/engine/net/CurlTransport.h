#pragma once

#include <memory>

#include "engine/net/HttpTransport.h"

namespace Engine {

/// The real network, through libcurl. All requests run side by side on one thread, which starts with the first of
/// them and makes the callbacks. Certificates are checked, and no address or redirect leaves http and https.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void Send(HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress) override;

private:
    class Worker;

    std::unique_ptr<Worker> worker_;
};

}  // namespace Engine
