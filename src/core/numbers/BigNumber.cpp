/*
 * Keeps a big integer beside its decimal text and converts between them when needed. `Value()`
 * parses the text at first use and caches the number, through which the label, the hash and the
 * compressed form are read.
 */
#include "core/numbers/BigNumber.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers/BigNumberExtentions.h"
#include "engine/runtime/Log.h"

namespace VantorFramework::Core {

BigNumber::BigNumber(std::string numberString) : stringValue_(std::move(numberString)) {
    Value();
}

const BigInteger& BigNumber::Value() const {
    if (!bigValue_) {
        const auto parsed = BigInteger::Parse(stringValue_);
        if (!parsed && !stringValue_.empty()) Log::Error("Cannot parse big int " + stringValue_);
        // A failed parse is cached as 0 too, so the error is logged once and not at each read.
        bigValue_ = parsed.value_or(0);
    }
    return *bigValue_;
}

std::string BigNumber::ToString() const {
    return BigNumberExtentions::ToPrettyString(Value());
}

int BigNumber::GetHashCode() const {
    return static_cast<int>(Value().Hash() + 1101458105);
}

BigInteger BigNumber::FromCompressedInt(int comressedInt, int presicionDigitsCount) {
    std::int64_t scale = 1;
    // Stops once the scale exceeds the code, so a large digit count cannot overflow it. With three
    // digits, 4123 splits into 4 and 123 and gives 123 * 10^4 = 1230000.
    for (int digit = 0; digit < presicionDigitsCount && scale <= comressedInt; ++digit) scale *= 10;
    if (comressedInt < scale) return comressedInt;

    const auto exponent = std::min<std::int64_t>(comressedInt / scale, kMaxCompressedExponent);
    return comressedInt % scale * BigInteger::Pow(10, static_cast<int>(exponent));
}

int BigNumber::ConvertToCompressedInt(int presicionDigitsCount) const {
    return BigNumberExtentions::ToCompressedInt(Value(), presicionDigitsCount);
}

void BigNumber::OnBeforeSerialize() {
    if (bigValue_) stringValue_ = bigValue_->ToString();
}

void BigNumber::OnAfterDeserialize() {
    // Replaces a number held from before, which `Value()` would otherwise go on returning.
    bigValue_ = BigInteger::Parse(stringValue_).value_or(0);
}

}  // namespace VantorFramework::Core
