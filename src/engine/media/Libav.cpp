#include "engine/media/Libav.h"

#include <mutex>

#include "base/errors/Error.h"

namespace Engine::Libav {

void Free::operator()(AVFormatContext* container) const {
    if (container->iformat) return avformat_close_input(&container);
    avio_closep(&container->pb);
    avformat_free_context(container);
}

void Check(int status) {
    if (status >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, reason, sizeof reason);
    throw IoError(reason);
}

std::string FileAddress(const std::filesystem::path& path) {
    return "file:" + path.string();
}

void Silence() {
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

}  // namespace Engine::Libav
