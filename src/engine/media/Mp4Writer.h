#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Bitmap.h"

namespace Engine {

/// Makes a silent MP4 file from pictures. The same pictures give the same bytes. Needs no running engine.
/// Whatever cannot be written throws `IoError`.
class Mp4Writer {
public:
    /// Throws `ArgumentError` unless the sides are even and all three numbers are positive.
    Mp4Writer(const std::filesystem::path& path, int width, int height, int framesPerSecond);
    ~Mp4Writer();

    /// Its alpha is ignored. Throws `ArgumentError` for a picture of another size.
    void Add(const Bitmap& picture);

    /// Completes the file, which cannot be played before that.
    void Finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder_;
};

}  // namespace Engine
