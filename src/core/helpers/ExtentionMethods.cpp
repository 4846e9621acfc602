/*
 * Small helpers for paths, floats, colours and big numbers, plus the one random generator, held by
 * `RunState`, that `RandomIndex` advances at each call; the header's `Random` and `Shuffle` draw
 * through it.
 */
#include "core/helpers/ExtentionMethods.h"

#include <cmath>
#include <cstdint>
#include <random>

#include "base/numbers/Saturating.h"
#include "engine/input/Clipboard.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"

namespace VantorFramework::Core::ExtentionMethods {
namespace {

struct Generator {
    std::mt19937_64 random{SaturatingCast<std::uint64_t>(Time::Source().Seconds() * 1000)};
};

}  // namespace

bool IsValid(float num) {
    return std::isfinite(num);
}

std::string RemoveExtention(std::string_view path) {
    // Whichever character comes last decides: `a.b/c` ends on the slash and stays whole, while
    // `a/b.c` becomes `a/b`.
    const std::size_t last = path.find_last_of("./");
    return std::string(last != std::string_view::npos && path[last] == '.' ? path.substr(0, last) : path);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

void CopyToClipboard(const std::string& str) {
    Clipboard::SetText(str);
}

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

float DivideFloat(const BigInteger& a, const BigInteger& b, int precision) {
    if (b == 0) return 0;
    // Scaling before the whole-number division keeps the fraction: 1 / 3 at 1000 gives 333, then
    // 0.333.
    return static_cast<float>((a * precision / b).ToDouble()) / static_cast<float>(precision);
}

BigInteger BigPow(float coefficient, const BigInteger& baseValue, int exponent, int precision) {
    // With a coefficient of 1.5 and a precision of 1000 this is 1500; squared, the result is
    // `baseValue` * 2250000 / 1000000. Dividing last keeps the rounding to one step.
    const BigInteger scaled = BigInteger::FromDouble(static_cast<float>(precision) * coefficient);
    return baseValue * BigInteger::Pow(scaled, exponent) / BigInteger::Pow(precision, exponent);
}

std::size_t RandomIndex(std::size_t count) {
    // Both bounds are inclusive, hence `count` - 1.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(RunState<Generator>().random);
}

}  // namespace VantorFramework::Core::ExtentionMethods
