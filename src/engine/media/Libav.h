#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "engine/Engine.h"

/// What the video reader and writer share. Private to them: it brings in the library's headers.
namespace Engine::Libav {

struct Free {
    void operator()(AVFormatContext* container) const;
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Throws `IoError` with the library's reason when `status` is an error.
void Check(int status);

/// The path as an address that can only mean a local file, whatever the path looks like.
std::string FileAddress(const std::filesystem::path& path);

/// Keeps the library from writing to the terminal: its failures reach us as errors.
void Silence();

/// Takes over what the library allocated. Throws `IoError` when it gave nothing.
template <class T>
Owned<T> Own(T* allocated) {
    if (!allocated) Check(AVERROR(ENOMEM));
    return Owned<T>(allocated);
}

}  // namespace Engine::Libav
