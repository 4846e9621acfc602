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
///
/// The video libraries, with the 75 others that they need, hold some 17 MB. A session that shows no video need
/// not hold them, so they are opened when the first video is read or written, and kept: closing and opening them again
/// would cost some 40 ms and leave a little memory behind each time.
namespace Engine::Libav {

/// Each function of the library that the reader and writer call, as X(name).
#define MORVANE_LIBAV_FUNCTIONS(X)      \
    X(av_find_best_stream)              \
    X(av_find_input_format)             \
    X(av_frame_alloc)                   \
    X(av_frame_free)                    \
    X(av_frame_get_buffer)              \
    X(av_frame_make_writable)           \
    X(av_interleaved_write_frame)       \
    X(av_log_set_level)                 \
    X(av_opt_set)                       \
    X(av_packet_alloc)                  \
    X(av_packet_free)                   \
    X(av_packet_rescale_ts)             \
    X(av_packet_unref)                  \
    X(av_read_frame)                    \
    X(av_strerror)                      \
    X(av_write_trailer)                 \
    X(avcodec_alloc_context3)           \
    X(avcodec_find_encoder)             \
    X(avcodec_free_context)             \
    X(avcodec_open2)                    \
    X(avcodec_parameters_from_context)  \
    X(avcodec_parameters_to_context)    \
    X(avcodec_receive_frame)            \
    X(avcodec_receive_packet)           \
    X(avcodec_send_frame)               \
    X(avcodec_send_packet)              \
    X(avformat_alloc_output_context2)   \
    X(avformat_close_input)             \
    X(avformat_free_context)            \
    X(avformat_index_get_entries_count) \
    X(avformat_new_stream)              \
    X(avformat_open_input)              \
    X(avformat_write_header)            \
    X(avio_closep)                      \
    X(avio_open)                        \
    X(sws_freeContext)                  \
    X(sws_getCachedContext)             \
    X(sws_getContext)                   \
    X(sws_scale)

/// Where the functions were found in the libraries.
struct Functions {
#define MORVANE_LIBAV_MEMBER(name) decltype(&::name) name = nullptr;
    MORVANE_LIBAV_FUNCTIONS(MORVANE_LIBAV_MEMBER)
#undef MORVANE_LIBAV_MEMBER
};

/// The functions. The first call opens the libraries, and throws `IoError` when they cannot be opened.
const Functions& Av();

struct Free {
    void operator()(AVFormatContext* container) const;
    void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Throws `IoError` with the library's reason when `status` is an error.
void Check(int status);

/// The path as an address that can only mean a local file, whatever the path looks like.
std::string FileAddress(const std::filesystem::path& path);

/// Takes over what the library allocated. Throws `IoError` when it gave nothing.
template <class T>
Owned<T> Own(T* allocated) {
    if (!allocated) Check(AVERROR(ENOMEM));
    return Owned<T>(allocated);
}

}  // namespace Engine::Libav
