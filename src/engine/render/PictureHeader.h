#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

/// What a picture says about itself, read without decoding it: a few bytes can announce gigabytes of pixels.
namespace Engine {

struct PictureHeader {
    enum class Format { Png, Jpeg };

    Format format;
    int width;
    int height;
};

/// None for any other format, and for a file that stops short of its end mark.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

/// The numbers that an attribute of the document's root element begins with.
std::vector<float> ReadSvgAttribute(std::string_view document, std::string_view name);

/// From the root's width and height, or else its view box.
std::optional<Vec2> ReadSvgSize(std::string_view document);

}  // namespace Engine
