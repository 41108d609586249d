#include "framework/economy/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace VORKEngine {
namespace {

constexpr int32_t kShownDecimals = 4;

// Significant digits most significant first; the first stands for 10^exponent.
struct Digits {
    std::array<char, 24> chars{};
    int32_t count = 0;
    int32_t exponent = 0;
    bool negative = false;

    // Keeps the first `kept` digits, rounding half away from zero on the digit after them.
    void RoundTo(int32_t kept) {
        if (kept >= count) {
            return;
        }
        if (kept < 0) {
            count = 0;
            return;
        }
        const bool up = chars[static_cast<size_t>(kept)] >= '5';
        count = kept;
        if (up) {
            Increment();
        }
    }

    void Increment() {
        for (int32_t i = count - 1; i >= 0; --i) {
            char& digit = chars[static_cast<size_t>(i)];
            if (digit != '9') {
                ++digit;
                return;
            }
            digit = '0';
        }
        // Every digit carried, or none was kept and the dropped one rounded up: one unit of the
        // next place up.
        chars[0] = '1';
        count = 1;
        ++exponent;
    }

    void DropTrailingZeros() {
        while (count > 0 && chars[static_cast<size_t>(count - 1)] == '0') {
            --count;
        }
    }
};

// The shortest scientific text reads "-d.ddde+x"; its digits and exponent are all we need.
template <class F>
Digits ShortestDigits(F value) {
    std::array<char, 48> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    const char* cursor = text.data();
    Digits digits;
    if (*cursor == '-') {
        digits.negative = true;
        ++cursor;
    }
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor != '.') {
            digits.chars[static_cast<size_t>(digits.count++)] = *cursor;
        }
    }
    ++cursor;
    if (*cursor == '+') {
        ++cursor;
    }
    std::from_chars(cursor, written.ptr, digits.exponent);
    return digits;
}

}  // namespace

DecimalText::DecimalText(double value) {
    WriteFloating(value, 15);
}

DecimalText::DecimalText(float value) {
    WriteFloating(value, 7);
}

DecimalText::DecimalText(int64_t value) {
    length_ = static_cast<size_t>(
        std::to_chars(chars_.data(), chars_.data() + chars_.size(), value).ptr - chars_.data());
}

template <class F>
void DecimalText::WriteFloating(F value, int32_t significantDigits) {
    if (!std::isfinite(value)) {
        const std::string_view word =
            std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
        std::memcpy(chars_.data(), word.data(), word.size());
        length_ = word.size();
        return;
    }
    Digits digits = ShortestDigits(value);
    digits.RoundTo(significantDigits);
    // Keeps the places from 10^exponent down to 10^-4.
    digits.RoundTo(digits.exponent + 1 + kShownDecimals);
    digits.DropTrailingZeros();

    char* out = chars_.data();
    if (digits.count == 0) {
        *out++ = '0';
        length_ = 1;
        return;
    }
    if (digits.negative) {
        *out++ = '-';
    }
    const auto digitAt = [&](int32_t i) {
        return i < digits.count ? digits.chars[static_cast<size_t>(i)] : '0';
    };
    if (digits.exponent >= 0) {
        const int32_t integerDigits = digits.exponent + 1;
        for (int32_t i = 0; i < integerDigits; ++i) {
            *out++ = digitAt(i);
        }
        if (digits.count > integerDigits) {
            *out++ = '.';
            for (int32_t i = integerDigits; i < digits.count; ++i) {
                *out++ = digitAt(i);
            }
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int32_t i = digits.exponent + 1; i < 0; ++i) {
            *out++ = '0';
        }
        for (int32_t i = 0; i < digits.count; ++i) {
            *out++ = digitAt(i);
        }
    }
    length_ = static_cast<size_t>(out - chars_.data());
}

}  // namespace VORKEngine
