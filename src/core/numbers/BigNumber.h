#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>

#include "base/numbers/BigInteger.h"
#include "base/types/Describe.h"
#include "core/Framework.h"

namespace VantorFramework::Core {

/// A score of any size. It is stored as its decimal text, which is brought up to date only when it is serialised.
class BigNumber {
public:
    BigNumber() = default;
    BigNumber(BigInteger number) : bigValue_(std::move(number)) {}

    template <std::integral T>
    BigNumber(T number) : bigValue_(number) {}

    /// Text that is no number is logged and counts as 0; so does, silently, an empty one.
    BigNumber(std::string numberString);

    const BigInteger& Value() const;
    void SetValue(BigInteger value) { bigValue_ = std::move(value); }

    /// The short form for labels: "1,23K".
    std::string ToString() const;
    bool Equals(const BigNumber& other) const { return Value() == other.Value(); }
    int GetHashCode() const;

    /// Reads a leaderboard statistic. Scores come from other players, so the power of ten stops at
    /// `kMaxCompressedExponent`.
    static BigInteger FromCompressedInt(int comressedInt, int presicionDigitsCount = 3);
    static constexpr int kMaxCompressedExponent = 10'000;

    int ConvertToCompressedInt(int presicionDigitsCount = 3) const;

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return a.Value() + b.Value(); }
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return a.Value() - b.Value(); }
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b) { return a.Value() * b.Value(); }
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b) { return a.Value() / b.Value(); }
    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b) { return a.Value() <=> b.Value(); }

    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    mutable std::optional<BigInteger> bigValue_;
    std::string stringValue_;

    DESCRIBE(BigNumber, (), stringValue_)
};

}  // namespace VantorFramework::Core
