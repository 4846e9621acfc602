/*
 * Encodes pictures as MPEG-4 video in an MP4 file. The constructor prepares the codec, scaler and
 * container and writes the header; `Add` converts a picture to YUV and sends it through the codec
 * to the container; `Finish` drains the codec and completes the file. `Finish` also empties the
 * encoder pointer, after which `Add` throws and another `Finish` does nothing.
 */
#include "engine/media/Mp4Writer.h"

#include <vector>

#include "base/errors/Error.h"
#include "engine/media/Libav.h"

namespace Engine {

using namespace Libav;

namespace {

/// From 1 (finest) to 31. Drawn pictures have hard edges, which anything coarser would blur.
constexpr int kQuantiser = 2;

}  // namespace

// One frame and one packet are reused throughout. `stream` is a plain pointer because the
// container owns it.
struct Mp4Writer::Encoder {
    Owned<AVFormatContext> container;
    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    Owned<SwsContext> scaler;
    Owned<AVFrame> frame = Own(Av().av_frame_alloc());
    Owned<AVPacket> packet = Own(Av().av_packet_alloc());

    /// Encodes a frame, or with none what the codec still holds, and writes what comes out.
    void Encode(const AVFrame* next) {
        Check(Av().avcodec_send_frame(codec.get(), next));
        int status = 0;
        while ((status = Av().avcodec_receive_packet(codec.get(), packet.get())) >= 0) {
            packet->duration = 1;
            // Writing the header may change the stream's time base. At 25 frames a second, one
            // tick becomes 512 in a base of 1/12800.
            Av().av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            Check(Av().av_interleaved_write_frame(container.get(), packet.get()));
        }
        // These two mean that the codec wants another frame or is fully drained, not that it
        // failed.
        if (status != AVERROR(EAGAIN) && status != AVERROR_EOF) Check(status);
    }
};

Mp4Writer::Mp4Writer(const std::filesystem::path& path, int width, int height, int framesPerSecond)
    : encoder_(std::make_unique<Encoder>()) {
    // YUV420P keeps colour at half the width and height, hence the even sides.
    if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0 || framesPerSecond <= 0) {
        throw ArgumentError("A video needs even, positive sides and a positive frame rate");
    }
    Encoder& e = *encoder_;

    // The one encoder that every build of the library has.
    e.codec = Own(Av().avcodec_alloc_context3(Av().avcodec_find_encoder(AV_CODEC_ID_MPEG4)));
    e.codec->width = e.frame->width = width;
    e.codec->height = e.frame->height = height;
    e.frame->format = e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.codec->time_base = {1, framesPerSecond};
    e.codec->gop_size = framesPerSecond;
    e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    e.codec->global_quality = e.frame->quality = kQuantiser * FF_QP2LAMBDA;
    Check(Av().avcodec_open2(e.codec.get(), nullptr, nullptr));
    Check(Av().av_frame_get_buffer(e.frame.get(), 0));
    e.frame->pts = 0;
    e.scaler = Own(Av().sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                       SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr));

    const std::string address = FileAddress(path);
    AVFormatContext* container = nullptr;
    Check(Av().avformat_alloc_output_context2(&container, nullptr, "mp4", address.c_str()));
    // Owned at once, so that a throw further down frees it; `container` stays as an alias.
    e.container = Own(container);
    container->flags |= AVFMT_FLAG_BITEXACT;
    Check(Av().av_opt_set(container->priv_data, "movflags", "faststart", 0));
    e.stream = Av().avformat_new_stream(container, nullptr);
    if (!e.stream) Check(AVERROR(ENOMEM));
    e.stream->time_base = e.codec->time_base;
    // Has to follow avcodec_open2, which fills in the codec's global header.
    Check(Av().avcodec_parameters_from_context(e.stream->codecpar, e.codec.get()));
    Check(Av().avio_open(&container->pb, address.c_str(), AVIO_FLAG_WRITE));
    Check(Av().avformat_write_header(container, nullptr));
}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::Add(const Bitmap& picture) {
    if (!encoder_) throw InvalidOperationError("The video is finished");
    AVFrame& frame = *encoder_->frame;
    if (picture.Width() != frame.width || picture.Height() != frame.height) {
        throw ArgumentError("The picture is not the size of the video");
    }

    // The scaler reads a little past the last row.
    std::vector<std::uint8_t> padded(picture.Bytes().begin(), picture.Bytes().end());
    padded.resize(padded.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    const std::uint8_t* planes[4] = {padded.data()};
    const int rowBytes[4] = {4 * frame.width};

    // The codec may still hold the buffer of the last picture, which must not be overwritten.
    Check(Av().av_frame_make_writable(&frame));
    Check(Av().sws_scale(encoder_->scaler.get(), planes, rowBytes, 0, frame.height, frame.data, frame.linesize));
    encoder_->Encode(&frame);
    // Counts in frames: at 30 a second, 45 means 1.5 s.
    ++frame.pts;
}

void Mp4Writer::Finish() {
    // Moved out first, so the video counts as finished even if a step below throws.
    const std::unique_ptr<Encoder> encoder = std::move(encoder_);
    if (!encoder) return;
    encoder->Encode(nullptr);
    Check(Av().av_write_trailer(encoder->container.get()));
    // Closed here so that a failed last write is reported; the deleter ignores the result.
    Check(Av().avio_closep(&encoder->container->pb));
}

}  // namespace Engine
