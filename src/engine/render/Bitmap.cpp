/*
 * Turns PNG, JPEG and SVG data into rows of RGBA bytes, edits them, and writes them back as PNG.
 * SDL_image decodes and encodes through SDL streams and surfaces, whose owners free them on every
 * way out, exceptions included. Decoded surfaces pass through `AsRgba` and then `Copy`, so the
 * rest handles a single byte layout with no padding between rows.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

#include "base/errors/Error.h"
#include "base/io/Files.h"
#include "engine/math/Math.h"
#include "engine/render/PictureHeader.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The upper bound also keeps byte counts within an int: 4096 * 4096 * 4 is 67108864.
bool Fits(int width, int height) {
    return width >= 1 && height >= 1 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide;
}

Stream Open(std::string_view bytes) {
    // SDL takes the size as an int, so the cast below would cut a longer one.
    if (bytes.size() > std::numeric_limits<int>::max()) throw FormatError("The picture is too large");
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream) throw FormatError("The picture is empty");
    return stream;
}

Surface AsRgba(const Surface& decoded) {
    // A failed load arrives as null and skips the conversion, so both failures end in the one
    // throw below.
    Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) throw FormatError(fmt::format("The picture cannot be decoded: {}", SDL_GetError()));
    return rgba;
}

void Copy(const SDL_Surface& from, Bitmap& to) {
    const auto* pixels = static_cast<const std::uint8_t*>(from.pixels);
    // A surface's rows may be padded, hence the step by `pitch`. The smaller of the two sizes
    // bounds the copy, and pixels of `to` beyond it stay as they were.
    for (int y = 0; y < std::min(from.h, to.Height()); ++y) {
        std::copy_n(pixels + y * from.pitch, std::min(from.w, to.Width()) * kChannels, to.Row(y).begin());
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width_(width), height_(height) {
    if (!Fits(width, height)) throw ArgumentOutOfRangeError(fmt::format("A picture cannot be {}x{}", width, height));
    bytes_.resize(width * height * kChannels);
    if (fill == Color::Clear()) return;

    const float channels[] = {fill.r, fill.g, fill.b, fill.a};
    const auto first = Row(0);
    // Byte 5 is the green of the second pixel, as 5 % 4 is 1. A channel of 0.5 gives 127.5, which
    // is rounded to 128.
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = std::lround(Clamp01(channels[i % kChannels]) * 255);
    for (int y = 1; y < height; ++y) std::ranges::copy(first, Row(y).begin());
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const auto header = ReadPictureHeader(bytes);
    if (!header) throw FormatError("The picture is not a whole PNG or JPEG file");
    // Judged by the header alone, so a huge picture is refused before the decoder allocates its
    // pixels.
    if (!Fits(header->width, header->height)) throw FormatError("The picture's size is out of range");

    const auto load = header->format == PictureHeader::Format::Png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    const Surface surface = AsRgba(Surface(load(Open(bytes).get())));
    Bitmap bitmap(header->width, header->height);
    Copy(*surface, bitmap);
    return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view document, int width, int height) {
    // Made first, so that a size out of range throws before any drawing. The drawing keeps its
    // proportions and may come out smaller; the remainder stays clear.
    Bitmap bitmap(width, height);
    Copy(*AsRgba(Surface(IMG_LoadSizedSVG_RW(Open(document).get(), width, height))), bitmap);
    return bitmap;
}

// `y` is not checked and must be a row of the picture.
std::span<std::uint8_t> Bitmap::Row(int y) {
    return Bytes().subspan(y * width_ * kChannels, width_ * kChannels);
}

std::span<const std::uint8_t> Bitmap::Row(int y) const {
    return Bytes().subspan(y * width_ * kChannels, width_ * kChannels);
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw ArgumentOutOfRangeError(fmt::format("({}, {}) is outside a picture of {}x{}", x, y, width_, height_));
    }
    const auto pixel = Row(y).subspan(x * kChannels);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Past this test the two overlap, and x and y are small enough for the sums below not to
    // overflow.
    if (x >= width_ || y >= height_ || x <= -source.width_ || y <= -source.height_) return;
    // A source 10 wide at x = -3 in a picture 20 wide gives 0 to 7: its columns 3 to 9 land in
    // columns 0 to 6.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width_, width_);
    for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
        std::ranges::copy(source.Row(row - y).subspan((left - x) * kChannels, (right - left) * kChannels),
                          Row(row).begin() + left * kChannels);
    }
}

std::string Bitmap::ToPng() const {
    // Far more than pixels that do not compress at all would need.
    std::string png(bytes_.size() * 3 / 2 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    // The surface borrows the pixels instead of copying them, and saving only reads them, so the
    // const may be cast away.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width_, height_,
                                                             32, width_ * kChannels, SDL_PIXELFORMAT_RGBA32));
    // The 0 leaves the stream open, since its position is needed below as the length of the file.
    if (!stream || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw IoError(fmt::format("The picture cannot be encoded: {}", SDL_GetError()));
    }
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    WriteFileAtomically(file, ToPng());
}

}  // namespace Engine
