#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace VORKEngine {

// A number written as the plain decimal text that amount labels are cut from: '.' as the point
// whatever the locale, no digit grouping, never exponent form, a leading '-' when negative. At
// most four fractional digits are kept, rounded half away from zero, and trailing fractional
// zeros and a bare point are dropped. The text is held in place, so writing allocates nothing.
class DecimalText {
public:
    // Its exact binary value is rounded to 15 significant digits first (a half away from zero);
    // further integer digits are written as zeros. The four decimals are then rounded from
    // those digits.
    // Infinities and NaN are written "Infinity", "-Infinity" and "NaN".
    explicit DecimalText(double value);
    // As the double, with 7 significant digits.
    explicit DecimalText(float value);
    // Written in full.
    explicit DecimalText(int64_t value);

    std::string_view View() const { return {chars_.data(), length_}; }

private:
    // A sign, the 309 integer digits of the largest double, a point and four decimals.
    static constexpr size_t kCapacity = 320;

    void WriteFloating(double value, int32_t significantDigits);

    std::array<char, kCapacity> chars_{};
    size_t length_ = 0;
};

}  // namespace VORKEngine
