#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VORKEngine {

// An integer of any size, kept as its decimal digits: enough to carry amounts past 64 bits to
// the labels.
class BigInteger {
public:
    BigInteger() = default;
    explicit BigInteger(int64_t value);

    // Optional sign, then one or more decimal digits; leading zeros are allowed.
    // ArgumentException for any other text.
    static BigInteger Parse(std::string_view text);

    // Decimal digits without leading zeros, '-' in front when negative; zero is "0".
    std::string ToString() const;

    bool operator==(const BigInteger& other) const = default;

private:
    bool negative_ = false;
    std::string digits_ = "0";
};

}  // namespace VORKEngine
