#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace Engine {

struct VideoFrame {
    Bitmap picture;
    /// How long it is shown.
    double seconds = 0;
};

/// Decodes the pictures of a local MP4 file, in order; its sound is ignored. The file is not trusted: one that is
/// missing, of another format, damaged, cut short or too large makes the constructor or `Next` throw `IoError`.
class Mp4Reader {
public:
    explicit Mp4Reader(const std::filesystem::path& path);
    ~Mp4Reader();

    /// None after the last frame. There is at least one, and all are the size of the first.
    std::optional<VideoFrame> Next();

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

}  // namespace Engine
