#include "engine/media/Mp4Reader.h"

#include <algorithm>
#include <cstring>

#include "base/errors/Error.h"
#include "engine/media/Libav.h"

namespace Engine {

using namespace Libav;

namespace {

constexpr std::int64_t kMaxPixels = 4096 * 2304;

/// How long a frame stays when the file does not say, and the bounds put on what it does say.
constexpr double kUsualFrameSeconds = 1.0 / 30;
constexpr double kShortestFrameSeconds = 1.0 / 240;
constexpr double kLongestFrameSeconds = 10;

void CheckSize(int width, int height) {
    if (std::max(width, height) > Bitmap::kMaxSide || std::int64_t{width} * height > kMaxPixels) {
        throw IoError("The picture is too large");
    }
}

Owned<AVFormatContext> OpenContainer(const std::filesystem::path& path) {
    // Opening a pipe or a device could block for ever.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) throw FileNotFoundError("No such file");

    // The format is named, not guessed: a playlist posing as a video could make the library fetch other addresses.
    AVFormatContext* container = nullptr;
    Check(Av().avformat_open_input(&container, FileAddress(path).c_str(), Av().av_find_input_format("mp4"), nullptr));
    return Own(container);
}

}  // namespace

struct Mp4Reader::Decoder {
    Owned<AVFormatContext> container;
    const AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    Owned<SwsContext> scaler;
    Owned<AVPacket> packet = Own(Av().av_packet_alloc());
    Owned<AVFrame> decoded = Own(Av().av_frame_alloc());
    /// The scaler writes past the end of a row, so it gets a padded picture of the library's own.
    Owned<AVFrame> converted = Own(Av().av_frame_alloc());
    int packetsRead = 0;

    /// Hands the codec the stream's next packet, or tells it that there are no more.
    void Feed() {
        int status = 0;
        do {
            Av().av_packet_unref(packet.get());
            status = Av().av_read_frame(container.get(), packet.get());
        } while (status >= 0 && packet->stream_index != stream->index);

        const bool ended = status == AVERROR_EOF;
        if (ended ? packetsRead < Av().avformat_index_get_entries_count(stream) : packet->flags & AV_PKT_FLAG_CORRUPT) {
            throw IoError("The file is cut short");
        }
        if (!ended) Check(status);
        ++packetsRead;
        Check(Av().avcodec_send_packet(codec.get(), ended ? nullptr : packet.get()));
    }

    VideoFrame Convert() {
        if (!converted->data[0]) {
            converted->format = AV_PIX_FMT_RGBA;
            converted->width = decoded->width;
            converted->height = decoded->height;
            Check(Av().av_frame_get_buffer(converted.get(), 0));
        }
        CheckSize(converted->width, converted->height);
        VideoFrame frame{Bitmap(converted->width, converted->height)};
        scaler = Own(Av().sws_getCachedContext(
            scaler.release(), decoded->width, decoded->height, static_cast<AVPixelFormat>(decoded->format),
            converted->width, converted->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        Check(Av().sws_scale(scaler.get(), decoded->data, decoded->linesize, 0, decoded->height, converted->data,
                             converted->linesize));

        for (int y = 0; y < converted->height; ++y) {
            const std::span<std::uint8_t> row = frame.picture.Row(y);
            std::memcpy(row.data(), converted->data[0] + y * converted->linesize[0], row.size());
        }

        const double seconds = decoded->pkt_duration * av_q2d(stream->time_base);
        frame.seconds =
            seconds > 0 ? std::clamp(seconds, kShortestFrameSeconds, kLongestFrameSeconds) : kUsualFrameSeconds;
        return frame;
    }
};

Mp4Reader::Mp4Reader(const std::filesystem::path& path) : decoder_(std::make_unique<Decoder>()) {
    Decoder& d = *decoder_;
    d.container = OpenContainer(path);

    const AVCodec* codec = nullptr;
    const int index = Av().av_find_best_stream(d.container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    Check(index);
    d.stream = d.container->streams[index];
    const AVCodecParameters& parameters = *d.stream->codecpar;
    CheckSize(parameters.width, parameters.height);

    d.codec = Own(Av().avcodec_alloc_context3(codec));
    Check(Av().avcodec_parameters_to_context(d.codec.get(), &parameters));
    d.codec->max_pixels = kMaxPixels;  // The frames may be larger than the container claims.
    Check(Av().avcodec_open2(d.codec.get(), codec, nullptr));
}

Mp4Reader::~Mp4Reader() = default;

std::optional<VideoFrame> Mp4Reader::Next() {
    Decoder& d = *decoder_;
    int status = 0;
    while ((status = Av().avcodec_receive_frame(d.codec.get(), d.decoded.get())) == AVERROR(EAGAIN)) d.Feed();

    if (status == AVERROR_EOF) {
        if (!d.converted->data[0]) throw IoError("The file holds no picture");
        return std::nullopt;
    }
    Check(status);
    return d.Convert();
}

}  // namespace Engine
