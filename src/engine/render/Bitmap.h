#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), the top row first. Any thread may use
/// its own.
class Bitmap {
public:
    /// No side is longer. Larger pictures are refused before any memory is spent on them.
    static constexpr int kMaxSide = 4096;

    /// Throws `ArgumentOutOfRangeError` for a side outside 1 to `kMaxSide`.
    Bitmap(int width, int height, Color fill = Color::Clear());

    /// From the bytes of a PNG or JPEG file, trusted or not. Throws `FormatError`.
    static Bitmap Decode(std::string_view bytes);
    /// An SVG document drawn to fit the size. Throws `FormatError`.
    static Bitmap FromSvg(std::string_view document, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<std::uint8_t> Bytes() { return bytes_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;

    /// Counted from the top left. Throws `ArgumentOutOfRangeError` outside the picture.
    Color At(int x, int y) const;

    /// Replaces the pixels under `source`, whose top left goes to (x, y). What falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);

    /// The bytes of a PNG file.
    std::string ToPng() const;
    /// Throws `IoError`.
    void SavePng(const std::filesystem::path& file) const;

    bool operator==(const Bitmap&) const = default;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Engine
