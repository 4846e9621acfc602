/*
 * Works out what requests, replies and progress derive from their fields: a header's value, a time
 * limit, an error text and a share.
 */
#include "engine/net/HttpMessages.h"

#include <algorithm>

#include "base/text/Strings.h"

namespace Engine {

std::string_view HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

double HttpRequest::WholeLimit(std::int64_t replyBytes) const {
    if (!IsDownload()) return Timeout();
    // For a default `Download` of unknown size, 64 MiB at 4 KiB/s takes 16,384 s, so the limit is
    // 16,414 s.
    const double bytes = replyBytes > 0 ? static_cast<double>(replyBytes) : static_cast<double>(maxReplyBytes);
    return Timeout() + bytes / slowestBytesPerSecond;
}

std::string HttpResponse::ErrorText() const {
    return IsHttpError() ? "HTTP " + std::to_string(status) : failure;
}

float HttpProgress::Fraction() const {
    // Also keeps the division below from a zero total.
    if (totalBytes <= 0) return 0;
    return std::min(1.0f, static_cast<float>(receivedBytes) / static_cast<float>(totalBytes));
}

}  // namespace Engine
