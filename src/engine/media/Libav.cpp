#include "engine/media/Libav.h"

#include <dlfcn.h>

#include "base/errors/Error.h"

namespace Engine::Libav {
namespace {

/// The versions whose headers the reader and writer were built with; each brings in the libraries that it needs.
constexpr const char* kLibraries[] = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
};

/// Never closed: the process may end while another thread still decodes.
Functions Load() {
    void* handles[std::size(kLibraries)] = {};
    for (std::size_t i = 0; i < std::size(kLibraries); ++i) {
        handles[i] = dlopen(kLibraries[i], RTLD_LAZY | RTLD_LOCAL);
        if (!handles[i]) throw IoError(std::string("The video libraries cannot be opened: ") + dlerror());
    }
    const auto find = [&](const char* name) {
        for (void* handle : handles) {
            if (void* found = dlsym(handle, name)) return found;
        }
        throw IoError(std::string("The video libraries have no ") + name);
    };

    Functions functions;
#define MORVANE_LIBAV_FIND(name) functions.name = reinterpret_cast<decltype(&::name)>(find(#name));
    MORVANE_LIBAV_FUNCTIONS(MORVANE_LIBAV_FIND)
#undef MORVANE_LIBAV_FIND
    // The library would write to the terminal; its failures reach us as errors.
    functions.av_log_set_level(AV_LOG_QUIET);
    return functions;
}

}  // namespace

const Functions& Av() {
    // A failed first call leaves the next one to try again.
    static const Functions functions = Load();
    return functions;
}

void Free::operator()(AVFormatContext* container) const {
    if (container->iformat) return Av().avformat_close_input(&container);
    Av().avio_closep(&container->pb);
    Av().avformat_free_context(container);
}

void Check(int status) {
    if (status >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    Av().av_strerror(status, reason, sizeof reason);
    throw IoError(reason);
}

std::string FileAddress(const std::filesystem::path& path) {
    return "file:" + path.string();
}

}  // namespace Engine::Libav
