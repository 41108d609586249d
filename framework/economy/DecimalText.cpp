#include "framework/economy/DecimalText.h"

#include <algorithm>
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

// Nine digits past the kept ones decide the rounding, unless they read exactly half.
constexpr int32_t kGuardDigits = 9;
// Every significant digit of the exact binary value of any double (the smallest subnormal
// has 767 of them).
constexpr int32_t kExactDigits = 767;

// |value| as to_chars writes it in scientific form, "d.ddde+x", with `count` significant digits
// correctly rounded; digit i of it is read through DigitAt.
template <size_t N>
const char* WriteScientific(double value, int32_t count, std::array<char, N>& text) {
    return std::to_chars(text.data(), text.data() + N, std::fabs(value),
                         std::chars_format::scientific, count - 1)
        .ptr;
}

char DigitAt(const char* text, int32_t i) {
    // The point follows the first digit.
    return text[i == 0 ? 0 : i + 1];
}

enum class Tail { BelowHalf, Half, AboveHalf };

// The digits after the first `kept` of `count`, against half a unit of the last kept one.
Tail ReadTail(const char* text, int32_t kept, int32_t count) {
    const char first = DigitAt(text, kept);
    if (first != '5') {
        return first < '5' ? Tail::BelowHalf : Tail::AboveHalf;
    }
    for (int32_t i = kept + 1; i < count; ++i) {
        if (DigitAt(text, i) != '0') {
            return Tail::AboveHalf;
        }
    }
    return Tail::Half;
}

Digits TakeDigits(double value, const char* text, const char* end, int32_t kept, bool up) {
    Digits digits;
    digits.negative = std::signbit(value);
    for (int32_t i = 0; i < kept; ++i) {
        digits.chars[static_cast<size_t>(i)] = DigitAt(text, i);
    }
    digits.count = kept;
    const char* exponent = std::find(text, end, 'e') + 1;
    if (*exponent == '+') {
        ++exponent;
    }
    std::from_chars(exponent, end, digits.exponent);
    if (up) {
        digits.Increment();
    }
    return digits;
}

// The first `kept` significant digits of the exact binary value, the rest rounded half away
// from zero. Rounding the shortest text instead would take a value just below a half for the
// half itself and round it up.
Digits ReducedDigits(double value, int32_t kept) {
    const int32_t guarded = kept + kGuardDigits;
    std::array<char, 48> text{};
    const char* end = WriteScientific(value, guarded, text);
    const Tail tail = ReadTail(text.data(), kept, guarded);
    if (tail != Tail::Half) {
        return TakeDigits(value, text.data(), end, kept, tail == Tail::AboveHalf);
    }
    // Rounded to the guard digits, a value a hair off a half reads as the half: only every
    // digit tells, and then a half itself rounds up.
    std::array<char, kExactDigits + 16> exact{};
    end = WriteScientific(value, kExactDigits, exact);
    return TakeDigits(value, exact.data(), end, kept,
                      ReadTail(exact.data(), kept, kExactDigits) != Tail::BelowHalf);
}

}  // namespace

DecimalText::DecimalText(double value) {
    WriteFloating(value, 15);
}

DecimalText::DecimalText(float value) {
    // Exact: a double holds every float.
    WriteFloating(static_cast<double>(value), 7);
}

DecimalText::DecimalText(int64_t value) {
    length_ = static_cast<size_t>(
        std::to_chars(chars_.data(), chars_.data() + chars_.size(), value).ptr - chars_.data());
}

void DecimalText::WriteFloating(double value, int32_t significantDigits) {
    if (!std::isfinite(value)) {
        const std::string_view word =
            std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
        std::memcpy(chars_.data(), word.data(), word.size());
        length_ = word.size();
        return;
    }
    Digits digits = ReducedDigits(value, significantDigits);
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
